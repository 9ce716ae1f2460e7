#include "WindowPlatform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <stdexcept>

#include "ChartPanel.h"
#include "Unit1.h"
#include "Unit2.h"

namespace tessmar::ui {

namespace {

QString FromUtf8(const std::string &text) {
    return QString::fromStdString(text);
}

// The button part of the flags: 0 OK, 4 Yes and No.
constexpr unsigned kButtonMask = 0xF;

} // namespace

std::string WindowPlatform::EditText(int edit) {
    return form_.EditBox(edit).text().toStdString();
}

void WindowPlatform::SetEditText(int edit, const std::string &text) {
    form_.EditBox(edit).setText(FromUtf8(text));
}

std::string WindowPlatform::ComboText() {
    return form_.ComboBox1->currentText().toStdString();
}

int WindowPlatform::ComboIndex() {
    return form_.ComboBox1->currentIndex();
}

void WindowPlatform::SetComboIndex(int index) {
    // An index that names no item leaves the list with no choice, as -1 does.
    form_.ComboBox1->setCurrentIndex(index >= 0 && index < form_.ComboBox1->count() ? index : -1);
}

ChartPanel &WindowPlatform::Chart(Series series) {
    switch (series) {
    case Series::EF:
        return *form_.Chart1;
    case Series::N:
        return *form_.Chart2;
    case Series::P:
        return *form_.Chart3;
    }
    throw std::invalid_argument("no such chart series");
}

void WindowPlatform::AddPoint(Series series, double x, double y) {
    Chart(series).AddPoint(x, y);
}

void WindowPlatform::ClearSeries(Series series) {
    Chart(series).Clear();
}

void WindowPlatform::ClearMemo() {
    form_.Memo2->clear();
}

void WindowPlatform::AppendMemoLine(const std::string &line) {
    form_.Memo2->appendPlainText(FromUtf8(line));
}

int WindowPlatform::MessageBox(const std::string &text, const std::string &caption,
                               unsigned flags) {
    // A modal box lets the window repaint: show the charts as they now stand.
    form_.FlushCharts();
    QMessageBox box(&form_);
    box.setWindowTitle(FromUtf8(caption));
    box.setText(FromUtf8(text));
    box.setIcon(flags & kMbIconError ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setWindowModality(Qt::ApplicationModal);
    if ((flags & kButtonMask) == kMbYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Yes) ? kIdYes : kIdNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kIdOk;
}

void WindowPlatform::SetProgressMax(int max) {
    if (Form2) Form2->ProgressBar1->setMaximum(max);
}

void WindowPlatform::SetProgressPosition(int position) {
    if (Form2) Form2->ProgressBar1->setValue(position);
}

void WindowPlatform::ShowProgress() {
    if (Form2) Form2->ShowAndPaint();
}

void WindowPlatform::HideProgress() {
    if (Form2) Form2->hide();
}

std::optional<std::string> WindowPlatform::RunOpenDialog() {
    form_.FlushCharts();
    return form_.OpenDialog1.Execute();
}

std::optional<std::string> WindowPlatform::RunSaveDialog() {
    form_.FlushCharts();
    return form_.SaveDialog1.Execute();
}

} // namespace tessmar::ui
