/*
 * Builds a small fixed window of nested 3D panels that shows the version, the maker's notice, a
 * clickable banner and the data folder. The constructor lays out the widgets with the maker panel
 * hidden and ends with SetDinfo, which fills the labels from the shell's settings and paths and
 * then shows the panel. The static text builders return lines with CR LF, and a helper strips the
 * CR just before a text goes into its label.
 */
#include "settings/ui/aboutbox.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>

#include "core/context.h"
#include "core/schemaversion.h"
#include "core/ui/appshell.h"
#include "core/ui/screenstyle.h"
#include "platform/shell/openurl.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/windowregistry.h"

namespace rivo::settings {

using widgets::Frame3D;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The maker's banner; a click opens the supplier's page when one is set.
class Banner : public QLabel {
public:
    // Keeps a reference to the shell, so the shell must outlive the banner. The page address is
    // read at the click and not here, so a change made to the setting in the meantime is followed.
    Banner(core::AppShell& shell, QWidget* parent) : QLabel(parent), m_shell(shell) {
        setObjectName(QStringLiteral("Image2"));
        setCursor(Qt::PointingHandCursor);
        setAlignment(Qt::AlignCenter);
        setText(QStringLiteral("RIVO 販売Sellora Vanto"));
        setFont(widgets::layoutFont(widgets::kPGothic, 20, true));
        setStyleSheet(QStringLiteral("color: white; background-color: #203a78;"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        shell::openUrl(m_shell.ctx.settings.SupportPageAddress);
    }

private:
    core::AppShell& m_shell;
};

QLabel* whiteLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(widgets::layoutFont(widgets::kPGothic, 12));
    widgets::setBackColor(label, Qt::white);
    widgets::setForeColor(label, core::TitleForeColor);
    label->setWordWrap(true);
    return label;
}

// Labels break lines at LF; the stored CR is not drawn.
QString shown(const QString& text) { return QString(text).remove(QLatin1Char('\r')); }

}  // namespace

AboutBox::AboutBox(core::AppShell& shell) : QWidget(nullptr), m_shell(shell) {
    setWindowTitle(QStringLiteral("情報"));
    // CustomizeWindowHint drops the default title bar buttons, so the ones wanted are listed:
    // close and minimize. Maximize is left out, which fits the fixed size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    auto* container = new Frame3D(this);
    container->setObjectName(QStringLiteral("imContainer3D1"));
    container->setTwipsGeometry(0, 0, 8715, 5475);
    core::paintPanel(container);

    m_makerPanel = new Frame3D(container, Frame3D::Bevel::Flat);
    m_makerPanel->setTwipsGeometry(0, 0, 8715, 4500);
    core::paintPanel(m_makerPanel);
    // Stays hidden until SetDinfo has filled the labels on it.
    m_makerPanel->hide();
    m_banner = new Banner(m_shell, m_makerPanel);
    widgets::placeTwips(m_banner, 180, 600, 8295, 1005);
    // Where this shop's data lives, for the owner who backs it up or moves it.
    m_dataFolder = new QLabel(m_makerPanel);
    m_dataFolder->setObjectName(QStringLiteral("lblDataFolder"));
    m_dataFolder->setFont(widgets::layoutFont(widgets::kPGothic, 9));
    m_dataFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The rows on this panel are placed by hand: the folder line ends at 150 + 390 = 540 twips, 60
    // above the banner at 600. Moving one means checking its neighbours.
    widgets::placeTwips(m_dataFolder, 180, 150, 8295, 390);
    m_maker = whiteLabel(m_makerPanel);
    m_maker->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widgets::placeTwips(m_maker, 780, 1800, 7095, 2715);

    auto* strip = new Frame3D(container, Frame3D::Bevel::Sunken);
    strip->setObjectName(QStringLiteral("CnVersion"));
    strip->setTwipsGeometry(180, 4560, 8415, 795);
    core::paintPanel(strip);
    m_version = whiteLabel(strip);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setAlignment(Qt::AlignCenter);
    widgets::placeTwips(m_version, 120, 120, 7935, 495);

    widgets::resizeTwips(this, 8715, 5475);
    // Freezes the size that the line before has just set, so the two must stay in this order.
    setFixedSize(size());
    // Centred over the main menu when that window is registered; without it the default position
    // is kept.
    if (QWidget* menu = m_shell.windows.find(QString::fromUtf16(core::kMainMenuName)))
        widgets::centerWindow(this, menu);
    // Last, because SetDinfo writes to every label made above and measures the width of the folder
    // label, which is only right once it has been placed.
    SetDinfo();
}

QString AboutBox::versionText() {
    return QStringLiteral("RIVO Sellora Vanto Ver ") + QString::fromUtf16(core::kSchemaVersion) +
           QStringLiteral(" LastUpdate 2005/11/05") + kCrLf +
           QStringLiteral("本プログラムおよび専用伝票の権利は開発元に帰属します。");
}

// An empty address is replaced by a sentence that sends the reader to the dealer, so the web line
// is never blank.
QString AboutBox::makerText(const QString& webAddress) {
    const QString web = webAddress.isEmpty()
                            ? QStringLiteral("ホームページは販売店にお尋ねください。")
                            : webAddress;
    const QStringList lines = {
        QStringLiteral("お求めの販売店へ専用伝票とサポートをご相談ください。"),
        QStringLiteral("開発元　RIVO ソフトウェア開発室"),
        QStringLiteral("所在地は販売店よりご案内いたします。"),
        QString(),
        QStringLiteral("FAX・E-mail は販売店よりご案内いたします。"),
        web,
        QString(),
        QStringLiteral("ご質問・サポートはなるべくメールと掲示板でお願いします。"),
        QString(),
        QStringLiteral("ご質問・伝票のご購入は上のバナーをクリックしてください。"),
        QString(),
    };
    QString text;
    // Each entry gets its CR LF, the blank ones and the last included, so the text ends with two
    // line breaks in a row.
    for (const QString& line : lines) text += line + kCrLf;
    return text;
}

void AboutBox::SetDinfo() {
    m_version->setText(shown(versionText()));
    m_maker->setText(shown(makerText(m_shell.ctx.settings.SupportPageAddress)));
    // cleanPath turns separators into forward slashes, so the native form has to come second or it
    // would be undone. For example C:/shop//a/../data becomes C:/shop/data and then, on Windows,
    // has backslashes.
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(m_shell.ctx.paths.DataFolder));
    // The tooltip carries the whole path, as the label may show a shortened one.
    m_dataFolder->setToolTip(folder);
    // The path gets four fifths of the label and the caption in front the rest: in a label 500
    // pixels wide the path is cut to 400. Cutting in the middle keeps both the drive and the last
    // folder readable.
    m_dataFolder->setText(QStringLiteral("データフォルダ: ") +
                          m_dataFolder->fontMetrics().elidedText(folder, Qt::ElideMiddle,
                                                                 m_dataFolder->width() * 4 / 5));
    m_makerPanel->show();
}

}  // namespace rivo::settings
