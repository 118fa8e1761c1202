/*
 * Puts clickable pictures and one red frame straight onto a dialog and keeps the frame on the
 * picked picture. The choice itself lives in Picker: a click or an activation changes it first,
 * then PlaceFrame asks it where the frame belongs. Images runs parallel to the picker's pictures,
 * which SetPortraits relies on.
 */
#include "workspace/ui/CharacterPictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kPictureSize = 100;

// A picture that reports left clicks; a disabled one takes none.
class TPictureImage : public QLabel {
public:
    TPictureImage(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent)
        , FOnClick(std::move(onClick))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        // The click counts on release and only inside the picture, so dragging off before letting
        // go calls it off, as with a button.
        if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            FOnClick();
    }

private:
    std::function<void()> FOnClick;
};

QPixmap RedFrame()
{
    QPixmap frame(kPictureSize, kPictureSize);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setPen(QPen(Qt::red, 3));
    // A pen 3 wide lies half on each side of its path: from 1.5 to 98.5 it covers 0 to 3 and 97 to
    // 100, so no edge is cut off.
    painter.drawRect(QRectF(1.5, 1.5, kPictureSize - 3, kPictureSize - 3));
    return frame;
}

}  // namespace

TCharacterPictures::TCharacterPictures(QWidget* dialog, std::vector<TPicturePicker::TPicture> pictures)
    : Picker(pictures)
    , SelImage(new QLabel(dialog))
{
    for (const TPicturePicker::TPicture& picture : pictures) {
        const int tag = picture.Tag;
        // The callback holds this object's address, so the object must stay in place for as long
        // as the dialog's pictures can be clicked.
        auto* image = new TPictureImage(dialog, [this, tag] { ImageClick(tag); });
        image->setGeometry(QRect(picture.TopLeft, QSize(kPictureSize, kPictureSize)));
        image->setEnabled(picture.Enabled);
        image->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        image->setAlignment(Qt::AlignCenter);
        image->setCursor(picture.Enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        Images.push_back(image);
    }
    SelImage->setPixmap(RedFrame());
    SelImage->resize(kPictureSize, kPictureSize);
    // The frame covers the whole picked picture; without this it would swallow the clicks meant
    // for the picture under it.
    SelImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    // SelImage was created before the pictures, and later siblings lie on top, so it has to be
    // lifted over them.
    SelImage->raise();
    PlaceFrame();
}

void TCharacterPictures::SetPortraits(const std::array<QPixmap, 3>& portraits)
{
    const auto& pictures = Picker.Pictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int tag = pictures[i].Tag;
        // Tags 1 to 3 take portraits 0 to 2; a picture with another tag is left without one.
        if (tag >= 1 && tag <= static_cast<int>(portraits.size()))
            Images[i]->setPixmap(portraits[static_cast<size_t>(tag - 1)]);
    }
}

void TCharacterPictures::FormActivate()
{
    Picker.PickShape();
    PlaceFrame();
}

void TCharacterPictures::ImageClick(int tag)
{
    Picker.Pick(tag);
    PlaceFrame();
}

void TCharacterPictures::PlaceFrame()
{
    SelImage->move(Picker.Frame());
    SelImage->raise();
}
