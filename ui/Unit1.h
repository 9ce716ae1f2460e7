// The main window: the doping fields, the Execute and Clear buttons, the
// three charts and the option page, the menu bar, and the handlers that the
// user's actions reach. It holds the program's working state.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "FileDialog.h"
#include "StateRecord.h"
#include "WindowPlatform.h"

QT_BEGIN_NAMESPACE
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class ChartPanel;
class ExportActions;
class Overlays;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    StateRecord &state() { return state_; }
    WindowPlatform &platform() { return platform_; }

    // Edit1 .. Edit11 by number.
    QLineEdit &EditBox(int number);
    // Gives the charts the points added since the last call.
    void FlushCharts();
    // The chart of the page in front; the EF chart while the option page is.
    ChartPanel &ChartInFront();
    Overlays &overlays() { return *overlays_; }

    // Left column.
    std::array<QLabel *, 8> NameLabels{}; // Label1 .. Label8
    std::array<QLabel *, 8> UnitLabels{}; // Label11 .. Label18
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    QPushButton *Button1, *Button3;

    // Page control and its pages.
    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;
    ChartPanel *Chart1, *Chart2, *Chart3;

    // Page "option".
    QGroupBox *GroupBox1;
    QLineEdit *Edit9, *Edit10, *Edit11;
    QComboBox *ComboBox1;
    QPushButton *Button2;
    QPlainTextEdit *Memo2;

    // Menu bar.
    QMenu *File1, *N1, *Help1;
    QAction *Open1, *Save1, *N2, *N3, *N4, *N5, *About1;
    // Further items of "ファイル", after "保存".
    QAction *SaveImage1, *ExportCsv1, *AddOverlay1, *ClearOverlays1;

    FileDialog OpenDialog1;
    FileDialog SaveDialog1;

  public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Open1Click();
    void Save1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void About1Click();
    void SaveImage1Click();
    void ExportCsv1Click();
    void AddOverlay1Click();
    void ClearOverlays1Click();
    // A ".dat" file dropped on the window: as File > Open with that path.
    void OpenDroppedFile(const std::string &path);

  private:
    void BuildLeftColumn(QWidget *client);
    void BuildPageControl(QWidget *client);
    void BuildOptionPage(QWidget *page);
    void BuildMenu();
    void SetTabOrder();
    void ConnectHandlers();
    // Export, overlays, the charts' readout and zoom, and dropped files.
    void BuildTools();

    // Runs one of the handlers of the program's logic: the charts are
    // flushed when it ends, and an error that leaves it is shown in the
    // error box instead of reaching the event loop.
    void Run(void (*handler)(StateRecord &, Platform &));
    void Run(const std::function<void()> &action);

    StateRecord state_;
    WindowPlatform platform_;
    std::unique_ptr<ExportActions> export_;
    std::unique_ptr<Overlays> overlays_;
};

extern TForm1 *Form1;

} // namespace tessmar::ui
