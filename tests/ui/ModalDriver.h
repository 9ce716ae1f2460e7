// Answers the modal windows (message boxes, file dialogs) that a handler
// opens while the test is blocked in it, and records what they showed.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

namespace tessmar::test {

struct SeenModal {
    QString className;
    QString title;
    QString text; // message boxes only
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // message boxes only, in the order shown
};

class ModalDriver {
  public:
    using Answer = std::function<void(QWidget *)>;

    ModalDriver() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // Answers the next modal window with `answer`.
    void Then(Answer answer) { answers_.push_back(std::move(answer)); }

    // Common answers.
    static Answer Click(QMessageBox::StandardButton button) {
        return [button](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY2(box, "expected a message box");
            box->button(button)->click();
        };
    }
    static Answer ChooseFile(const QString &path) {
        return [path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY2(dialog, "expected a file dialog");
            dialog->selectFile(path);
            TypeName(*dialog, dialog->directory().relativeFilePath(path));
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as OK would
        };
    }
    // The text of a file dialog's name field, typed as the user would:
    // selectFile leaves the field alone while it has the focus.
    static void TypeName(QFileDialog &dialog, const QString &text) {
        if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(text);
    }
    static Answer Cancel() {
        return [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); };
    }

    std::vector<SeenModal> seen;
    // Filled for a file dialog before it is answered.
    std::vector<QString> dialogFileNames;
    bool answersLeft() const { return !answers_.empty(); }

  private:
    void Poll() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == current_) return;
        current_ = modal;
        // The program keeps its file dialogs: the same one may come back.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            QObject::connect(
                dialog, &QDialog::finished, dialog, [this] { current_ = nullptr; },
                Qt::SingleShotConnection);
        Record(modal);
        if (answers_.empty()) {
            // Nobody expected this window: close it so that the test ends.
            if (auto *dialog = qobject_cast<QDialog *>(modal)) dialog->reject();
            return;
        }
        // Answered from the event loop rather than from inside this poll: an
        // answer may open a window of its own (a file dialog's "not found"),
        // and this timer cannot fire again until its poll has returned.
        QTimer::singleShot(0, modal,
                           [answer = std::move(answers_.front()), modal] { answer(modal); });
        answers_.pop_front();
    }

    void Record(QWidget *modal) {
        SeenModal s;
        s.className = QString::fromLatin1(modal->metaObject()->className());
        s.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            s.text = box->text();
            s.icon = box->icon();
            for (QAbstractButton *b : box->buttons())
                s.buttons << b->text();
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            const QStringList files = dialog->selectedFiles();
            dialogFileNames.push_back(files.isEmpty() ? QString() : files.front());
        }
        seen.push_back(s);
    }

    QTimer timer_;
    QPointer<QWidget> current_;
    std::deque<Answer> answers_;
};

} // namespace tessmar::test
