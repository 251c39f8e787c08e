// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapform.h"

#include "accessiblefactory.h"
#include "builtinpictures.h"
#include "catalogue.h"
#include "devicepixelpicking.h"
#include "hotspotaccessible.h"
#include "informationbox.h"
#include "maphotspot.h"
#include "mappicture.h"
#include "normalwindowstate.h"
#include "regionnametag.h"
#include "regionnavigation.h"
#include "screencentring.h"
#include "screenreadernotice.h"
#include "screensize.h"
#include "wholenumber.h"
#include "windowfont.h"
#include "windowlook.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the box shows at start: five lines ending in CR LF, which the box keeps as
// paragraphs and gives back with LF line ends.
constexpr QStringView TaskText =
    u"Малко са областите, чийто граници могат да се изчертаят като права линия - пример "
    u"Австралия, Египет. В общия случай хребет на планина или речно корито служат за "
    u"определяне на граница между две области.\r\n"
    u"Да се реализира проект, представящ междупредметни връзки между География и Информатика.\r\n"
    u"Тема на проекта: География - карта на области.\r\n"
    u"Да се изчертае или ползва безплатно изображение на областите в България. При събитие "
    u"On-Click върху точка от изображението да се извеждат кратки данни за конкретната област.\r\n"
    u"Прочетете допълнителна информация за площ, население (последното преоброяване), общини "
    u"в отделните области.\r\n";

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList regionTexts(std::string_view regions::Region::*text)
{
    QStringList texts;
    texts.reserve(regions::RegionCount);
    for (const regions::Region &region : regions::Regions)
        texts.append(fromUtf8(region.*text));
    return texts;
}

// The window's own colours are set on their controls, so that no theme replaces them.
void setColour(QWidget *widget, QPalette::ColorRole role, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void fillBackground(QWidget *widget, QColor colour)
{
    setColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

// The toolkit makes a plain widget a filler for a screen reader, even as a window.
QAccessibleInterface *windowAccessible(MapForm *form)
{
    return new QAccessibleWidget(form, QAccessible::Window);
}

// A thin fixed frame whose title bar has the system menu and the close box only. Windows
// gives a window a sizing border unless it is told that the window's size is fixed.
constexpr Qt::WindowFlags FrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                       | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

MapForm::MapForm(const QStringList &hotspotRegions, QWidget *parent)
    : QWidget(parent, FrameFlags), List1{hotspotRegions, regionTexts(&regions::Region::name),
                                         regionTexts(&regions::Region::description)}
{
    installAccessibleFactory<MapForm, windowAccessible>();
    setWindowTitle(windowlook::Title.toString());
    setWindowIcon(programIcon());
    setFixedSize(windowlook::Size);
    setFont(windowFont());
    fillBackground(this, windowlook::Background);

    // Siblings created later stack above earlier ones, so the controls are made from the
    // bottom up: Label1, Text1(0), Picture1 (whose border covers Label1's last row).
    Label1 = new QLabel(u"География - карта на области"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(64, 0, 385, 25);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setForegroundRole(QPalette::ButtonText);
    fillBackground(Label1, windowlook::TitleBackground);
    setColour(Label1, QPalette::ButtonText, windowlook::TitleText);

    InformationBox *info = Text1[0] = new InformationBox(this);
    info->setObjectName(u"Text1(0)"_s);
    info->setGeometry(8, 368, 505, 89);
    info->setPlainText(TaskText.toString());
    info->setAccessibleName(u"Данни за областта"_s);

    Picture1 = new MapPicture(this);
    Picture1->setObjectName(u"Picture1"_s);
    // A screen reader names the map after the title above it.
    Picture1->setAccessibleName(Label1->text());
    const int border = Picture1->frameWidth();
    Picture1->setGeometry(QRect(QPoint(8, 24), Picture1->pixmap().deviceIndependentSize().toSize()
                                                   + QSize(2 * border, 2 * border)));
    // Second in the tab order, after the box; Label1 and the hotspots take no focus.
    Picture1->setFocusPolicy(Qt::StrongFocus);

    // A screen reader clicks a hotspot through its press action.
    makeHotspotsPressable();
    // The bottom of the stack first, as with the controls above.
    for (const int i :
         std::vector(regions::StackingOrder.rbegin(), regions::StackingOrder.rend())) {
        const regions::Hotspot &hotspot = regions::Hotspots[static_cast<std::size_t>(i)];
        MapHotspot *label = Label2[static_cast<std::size_t>(i)] = new MapHotspot(
            fromUtf8(regions::HotspotToolTip(i)), Picture1);
        label->setObjectName(u"Label2(%1)"_s.arg(i));
        // Children of a framed control are placed from its outer edge.
        label->setGeometry(border + hotspot.rect.left, border + hotspot.rect.top,
                           hotspot.rect.width, hotspot.rect.height);
        connect(label, &MapHotspot::clicked, this, [this, i] { Label2_Click(i); });
    }

    notice_ = new ScreenReaderNotice(this);
    setUpKeyboard();

    setTabOrder(info, Picture1);
    info->setFocus();

    // The hotspots own the device pixels they are drawn on, on a denser screen too.
    pickControlsByDevicePixel(this);
    centreOnScreen(this);
    keepInNormalState(this);
    keepSizeOnEveryScreen(this);
}

QStringList MapForm::builtInHotspotRegions()
{
    QStringList numbers;
    numbers.reserve(regions::HotspotCount);
    for (const regions::Hotspot &hotspot : regions::Hotspots)
        numbers.append(QString::number(hotspot.region));
    return numbers;
}

void MapForm::Label2_Click(int index)
{
    const std::optional<int> region = hotspotRegion(index);
    if (!region)
        return;
    Text1[0]->setPlainText(fromUtf8(
        regions::RegionMessage(List1[1][*region].toStdString(), List1[2][*region].toStdString())));
    navigation_->followSentence(*region);
}

std::optional<int> MapForm::hotspotRegion(int index) const
{
    const auto region = regions::RoundedWholeNumber(List1[0].value(index).toStdString());
    if (!region || *region < 0 || *region >= List1[1].size() || *region >= List1[2].size())
        return std::nullopt;
    return int(*region);
}

// A region pressed from the keyboard is a click on its first hotspot.
void MapForm::setUpKeyboard()
{
    std::array<int, regions::RegionCount> firstHotspot{};
    std::array<MapHotspot *, regions::RegionCount> hotspotOf{};
    for (int i = regions::HotspotCount - 1; i >= 0; --i) {
        const auto region = std::size_t(regions::Hotspots[std::size_t(i)].region);
        firstHotspot[region] = i;
        hotspotOf[region] = Label2[std::size_t(i)];
    }
    auto *nameTag = new RegionNameTag(Picture1);
    nameTag->setObjectName(u"Label3"_s);
    navigation_ = new RegionNavigation(Picture1, hotspotOf, nameTag, notice_);
    // The box has no focus, so a screen reader would not read it: the notice reads it out.
    connect(navigation_, &RegionNavigation::pressed, this, [this, firstHotspot](int region) {
        Label2_Click(firstHotspot[std::size_t(region)]);
        notice_->say(Text1[0]->toPlainText());
    });
    // After Label2_Click, connected first.
    for (int i = 0; i < regions::HotspotCount; ++i) {
        connect(Label2[std::size_t(i)], &MapHotspot::clicked, navigation_,
                [this, i] { navigation_->followClick(hotspotRegion(i).value_or(-1)); });
        connect(Label2[std::size_t(i)], &MapHotspot::tapped, navigation_, [this, i] {
            if (const std::optional<int> region = hotspotRegion(i))
                navigation_->nameTappedRegion(*region);
        });
    }
}
