// Every text a user can read in a window: its title, labels, buttons, group
// titles, tabs, list entries, table headers and cells, fields, tooltips,
// menus and their items, and on each chart its title, axis titles, legend
// names and the texts drawn on it (guides, readouts). For the language
// tests, which look for texts of the other language.
#pragma once

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

namespace tessmar::test {

// A text and where it was found, for the message of a failure.
struct ShownText {
    QString where;
    QString text;
};

class ShownTextCollector {
  public:
    // Objects of these names are not looked into: the language menu names
    // each language in itself on purpose.
    explicit ShownTextCollector(QStringList skipped = {}) : skipped_(std::move(skipped)) {}

    void Window(const QWidget &window) {
        Widget(window);
        for (const QWidget *w : window.findChildren<QWidget *>())
            if (!Skipped(*w)) Widget(*w);
    }

    const QList<ShownText> &texts() const { return texts_; }

  private:
    bool Skipped(const QObject &object) const {
        for (const QObject *o = &object; o; o = o->parent())
            if (skipped_.contains(o->objectName())) return true;
        return false;
    }

    void Add(const QObject &owner, const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts_.append({owner.metaObject()->className() + QStringLiteral(" ") +
                               owner.objectName() + QStringLiteral(" ") + what,
                           text});
    }

    void Menu(const QMenu &menu) {
        if (Skipped(menu)) return;
        Add(menu, QStringLiteral("title"), menu.title());
        for (const QAction *action : menu.actions())
            Action(*action);
    }

    void Action(const QAction &action) {
        if (Skipped(action)) return;
        Add(action, QStringLiteral("text"), action.text());
        Add(action, QStringLiteral("tooltip"), action.toolTip());
        if (action.menu()) Menu(*action.menu());
    }

    void Chart(const QChartView &view) {
        const QChart *chart = view.chart();
        Add(view, QStringLiteral("chart title"), chart->title());
        for (const QAbstractAxis *axis : chart->axes())
            Add(view, QStringLiteral("axis title"), axis->titleText());
        for (const QAbstractSeries *series : chart->series())
            Add(view, QStringLiteral("legend"), series->name());
        if (!chart->scene()) return;
        for (const QGraphicsItem *item : chart->scene()->items()) {
            if (const auto *simple = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
                Add(view, QStringLiteral("drawn text"), simple->text());
            if (const auto *rich = dynamic_cast<const QGraphicsTextItem *>(item))
                Add(view, QStringLiteral("drawn text"), rich->toPlainText());
        }
    }

    void Table(const QTableWidget &table) {
        for (int c = 0; c < table.columnCount(); ++c)
            if (const QTableWidgetItem *h = table.horizontalHeaderItem(c)) {
                Add(table, QStringLiteral("header"), h->text());
                Add(table, QStringLiteral("header tooltip"), h->toolTip());
            }
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
                if (const QTableWidgetItem *item = table.item(r, c)) {
                    Add(table, QStringLiteral("cell"), item->text());
                    Add(table, QStringLiteral("cell tooltip"), item->toolTip());
                }
    }

    void Widget(const QWidget &w) {
        Add(w, QStringLiteral("window title"), w.isWindow() ? w.windowTitle() : QString());
        Add(w, QStringLiteral("tooltip"), w.toolTip());
        for (const QAction *action : w.actions())
            Action(*action);
        if (const auto *label = qobject_cast<const QLabel *>(&w))
            Add(w, QStringLiteral("text"), label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(&w))
            Add(w, QStringLiteral("text"), button->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(&w))
            Add(w, QStringLiteral("title"), group->title());
        if (const auto *edit = qobject_cast<const QLineEdit *>(&w))
            Add(w, QStringLiteral("text"), edit->text() + edit->placeholderText());
        if (const auto *memo = qobject_cast<const QPlainTextEdit *>(&w))
            Add(w, QStringLiteral("text"), memo->toPlainText());
        if (const auto *menu = qobject_cast<const QMenu *>(&w)) Menu(*menu);
        if (const auto *tabs = qobject_cast<const QTabWidget *>(&w))
            for (int i = 0; i < tabs->count(); ++i) {
                Add(w, QStringLiteral("tab"), tabs->tabText(i));
                Add(w, QStringLiteral("tab tooltip"), tabs->tabToolTip(i));
            }
        if (const auto *list = qobject_cast<const QComboBox *>(&w))
            for (int i = 0; i < list->count(); ++i) {
                Add(w, QStringLiteral("entry"), list->itemText(i));
                Add(w, QStringLiteral("entry tooltip"),
                    list->itemData(i, Qt::ToolTipRole).toString());
            }
        if (const auto *table = qobject_cast<const QTableWidget *>(&w)) Table(*table);
        if (const auto *view = qobject_cast<const QChartView *>(&w)) Chart(*view);
    }

    QStringList skipped_;
    QList<ShownText> texts_;
};

// Hiragana, Katakana (with its middle dot), the CJK symbols and
// ideographs, and the full-width forms: any of them is a Japanese text.
inline bool HasJapanese(const QString &text) {
    static const QRegularExpression japanese(QStringLiteral(
        "[\\x{3000}-\\x{303F}\\x{3040}-\\x{30FF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}"
        "\\x{FF00}-\\x{FFEF}]"));
    return japanese.match(text).hasMatch();
}

} // namespace tessmar::test
