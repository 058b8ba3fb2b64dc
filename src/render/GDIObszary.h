#pragma once
// Hit areas and bounds of drawing objects: for each pickable object its
// outline path, the region a click may hit and that region's bounds; the
// bounding rectangle of a node or of a set of nodes; a component file drawn
// into a thumbnail. All in drawing units.

#include "document/DrzewoXml.h"
#include "shared/GPImage.h"
#include "shared/GPPath.h"
#include "shared/GPRegion.h"
#include "shared/Typy.h"

#include <QDomNode>
#include <QString>

#include <optional>
#include <vector>

struct TArea {
    QDomNode Node;
    TGPPath Path;     // outline (group: its members' outlines; text: its frame)
    TGPRegion Region; // what a click may hit
    TGPRectF Bounds;  // of Region
};

// A list owns its areas; later areas lie on top.
using TVArea = std::vector<TArea>;

class TFunGDIObszary {
public:
    // "Group": the area paths of its members as separate figures; "Text":
    // its frame; any other node: its outline.
    static TGPPath BuildAreaPath(const QDomNode& node);
    // The union over node and everything below it: a filled shape's
    // interior, a stroked shape's outline widened by its pen, a shape with
    // neither a thin band along its outline; a filled or stroked text's
    // frame, a bare text's glyph box.
    static TGPRegion BuildHitRegion(const QDomNode& node);
    static TArea MakeArea(const QDomNode& node);
    // Whether MakeArea of node can be put together from MakeArea of each of
    // its child elements: a group whose child texts hold no elements (only
    // the group's own walk would reach those).
    static bool IsCombinable(const QDomNode& node);
    // The area of such a group from its child elements' areas, in order:
    // their outlines as separate figures, the union of their regions.
    static TArea CombineAreas(const QDomNode& group, const TVArea& members);

    // An area for every visible shape and group from node down, in document
    // order; groups are not entered, blocked nodes are skipped with what is
    // below them unless includeBlocked.
    static void CollectAreas(const QDomNode& node, TVArea& list, bool includeBlocked);
    // The nodes CollectAreas would make areas for, in the same order.
    static void CollectAreaNodes(const QDomNode& node, TListaWezlow& list, bool includeBlocked);
    // An area for each node of the list, visible or not.
    static void CollectAreasOf(const TListaWezlow& nodes, TVArea& list);
    static void ClearAreaList(TVArea& list);

    // The topmost area whose region holds point, or -1.
    static int AreaAt(const TVArea& list, TGPPointF point);

    // Whole drawing units around the outlines (pen widths not included) of
    // what CollectAreas (blocked included) or CollectAreasOf would give; all
    // zero when there is nothing.
    static TGPRect NodeBounds(const QDomNode& node);
    static TGPRect NodeBounds(const TListaWezlow& nodes);
    // The same, but none when there is nothing, which all zero cannot tell
    // from a lone point at the origin.
    static std::optional<TGPRect> NodeBoundsIfAny(const QDomNode& node);
    static std::optional<TGPRect> NodeBoundsIfAny(const TListaWezlow& nodes);
    // The same from the nodes' area paths (MakeArea's) made already.
    static TGPRect PathBounds(const std::vector<const TGPPath*>& paths);

    // Appends the visible, unblocked shapes and groups below node whose hit
    // region touches rectRegion or, with wholeOnly, lies wholly inside it.
    static void CollectInRect(const QDomNode& node, TListaWezlow& list, const TGPRegion& rectRegion, bool wholeOnly);

    // Draws the content of a component file fitted and centred into the
    // bitmap, over what the bitmap holds. A file that cannot be loaded draws
    // nothing, returns false and, when asked, says why in Polish.
    static bool DrawComponentThumbnail(TGPImage& bitmap, const QString& fileName, QString* blad = nullptr);
};
