/*
 * Puts a Qt file dialog under a caption bar as a child widget and reduces both to two callbacks,
 * ok and cancel. The caption's buttons and the chooser's accept and reject end in the same pair,
 * so the owner decides what follows a choice. It can then ask for the chosen path, joined from the
 * name field and the folder shown. The name field is looked up in the chooser afresh at each use,
 * and callers here cope with its absence.
 */
#include "platform/dialogs/FileDialogWidget.h"

#include "platform/core/Translate.h"
#include "platform/dialogs/DialogCaption.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/InputPanel.h"
#include "platform/window/ScreenStyle.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr int kFrameWidth = 1;
constexpr int kFontPixelSize = 10;
// The work area of the usual 240 x 320 handheld, below its task bar.
const QSize kFramedSize(240, 294);

// A file chooser embedded as a plain widget that leaves choosing and leaving to its owner.
class FileChooser : public QFileDialog {
public:
    FileChooser(std::function<void()> ok, std::function<void()> cancel, QWidget* parent)
        : QFileDialog(parent)
        , m_ok(std::move(ok))
        , m_cancel(std::move(cancel))
    {
        // A dialog makes itself a window of its own; this one is part of the device screen.
        setWindowFlags(Qt::Widget);
        // Qt's own dialog has child widgets, which FileNameEdit searches; a native one would open
        // outside the device screen.
        setOption(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::ExistingFile);
        setAcceptMode(QFileDialog::AcceptOpen);
        setNameFilter(QString::fromStdString(Tr("Open", "All Files (*)")));
        // Qt's own words for it, which the languages may need shorter on a small screen.
        setLabelText(QFileDialog::FileName, QString::fromStdString(Tr("Open", "File &name:")));
        setLabelText(QFileDialog::FileType, QString::fromStdString(Tr("Open", "Files of type:")));
        setSizeGripEnabled(false);
    }

    // The base version is not called, so the chooser neither checks that the typed file exists nor
    // hides itself.
    void accept() override { m_ok(); }
    void reject() override { m_cancel(); }

private:
    std::function<void()> m_ok;
    std::function<void()> m_cancel;
};

}

FileDialogWidget::FileDialogWidget(std::function<void()> ok, std::function<void()> cancel, QWidget* screen)
    : FramedWidget(screen)
    , m_pCaption(new DialogCaption(QString::fromStdString(Tr("Open", "Open")), this))
    , m_pChooser(new FileChooser(ok, cancel, this))
{
    setAutoFillBackground(true);
    ScreenStyle::UseGround(this);
    setFont(DialogFont("System", kFontPixelSize));
    m_pChooser->setFont(font());
    // Changing the window flags leaves a widget hidden, so the chooser needs its own show.
    m_pChooser->show();
    if (QLineEdit* edit = FileNameEdit())
        InputPanel::ShowOnTap(edit);
    // The chooser was given the callbacks in the initialiser list, so they can be moved from here.
    m_pCaption->AddOkButton(std::move(ok));
    m_pCaption->AddCloseButton(std::move(cancel));
}

void FileDialogWidget::Place(bool fullScreen)
{
    const QRect work = DeviceScreen::Instance()->WorkArea();
    SetFramed(!fullScreen);
    // The smaller of each dimension wins: a work area of 320 x 214 gives a window of 240 x 214.
    setGeometry(fullScreen ? work : QRect(work.topLeft(), kFramedSize.boundedTo(work.size())));
    // The frame can change while the size stays the same, and then no resize event would lay the
    // parts out.
    LayOutParts();
}

QLineEdit* FileDialogWidget::FileNameEdit() const
{
    auto* named = m_pChooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return named ? named : m_pChooser->findChild<QLineEdit*>();
}

void FileDialogWidget::TypeFileName(const QString& name)
{
    QLineEdit* edit = FileNameEdit();
    if (!edit)
        return;
    const QSignalBlocker noCompletion(edit);
    edit->setText(name);
}

QString FileDialogWidget::ChosenPath() const
{
    const QString name = FileNameEdit() ? FileNameEdit()->text().trimmed() : QString();
    // In folder /a, "b.txt" becomes /a/b.txt, while an absolute name such as /c/b.txt stays as
    // typed.
    return name.isEmpty() ? QString() : m_pChooser->directory().absoluteFilePath(name);
}

void FileDialogWidget::ShowFolder(const QString& folder)
{
    m_pChooser->setDirectory(folder);
    if (QLineEdit* edit = FileNameEdit())
        edit->clear();
}

void FileDialogWidget::LayOutParts()
{
    const int frame = IsFramed() ? kFrameWidth : 0;
    const int inner = width() - 2 * frame;
    m_pCaption->setGeometry(frame, frame, inner, DialogCaption::Height());
    m_pChooser->setGeometry(
        frame, frame + DialogCaption::Height(), inner, height() - 2 * frame - DialogCaption::Height());
}

void FileDialogWidget::resizeEvent(QResizeEvent*) { LayOutParts(); }
