// Statuses, names, handles and records that every part of the toolkit shares.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using std::int32_t;

/// The status of an operation. Creo has more codes than are named here; they pass through unchanged.
enum ProError : int32_t {
  PRO_TK_NO_ERROR = 0,
  PRO_TK_GENERAL_ERROR = -1,
  PRO_TK_BAD_INPUTS = -2,
  PRO_TK_E_NOT_FOUND = -4,
  PRO_TK_LINE_TOO_LONG = -6,
  PRO_TK_COMM_ERROR = -11,
  PRO_TK_OUT_OF_RANGE = -65,
};

constexpr bool succeeded(ProError status) { return status == PRO_TK_NO_ERROR; }
constexpr bool failed(ProError status) { return status != PRO_TK_NO_ERROR; }

enum ProBoolean : int32_t { PRO_B_FALSE = 0, PRO_B_TRUE = 1 };

// Sizes of the toolkit's texts, in characters with the terminator.
inline constexpr int32_t kNameSize = 32;
inline constexpr int32_t kModelNameSize = 180;
inline constexpr int32_t kDisplayNameSize = 216;
inline constexpr int32_t kPathSize = 260;

using ProName = std::array<char16_t, kNameSize>;
using ProPath = std::array<char16_t, kPathSize>;

using ProVector = std::array<double, 3>;   ///< x, y, z: a point or a direction.
using ProMatrix = std::array<double, 16>;  ///< 4 x 4, row by row.

/// Three axes and their origin: a coordinate system or a plane.
struct ProFrame {
  ProVector x;
  ProVector y;
  ProVector z;
  ProVector origin;
};
static_assert(sizeof(ProFrame) == 96 && offsetof(ProFrame, origin) == 72);

/// A toolkit array: the address of its element 0. The toolkit keeps the size out of sight.
using ProArray = void*;

/// The position at which `ProArrayObjectAdd` appends.
inline constexpr int32_t kArrayEnd = -1;

/// A typed array variable, in the form that the array operations take.
template <typename Element>
ProArray* arrayVariable(Element*& array) {
  return reinterpret_cast<ProArray*>(&array);
}

using ProMdl = struct ProMdlOpaque*;
using ProSolid = ProMdl;     ///< A part or an assembly.
using ProPart = ProMdl;      ///< A solid that is a part.
using ProAssembly = ProMdl;  ///< A solid that is an assembly.
using ProSelection = struct ProSelectionOpaque*;
using ProReference = struct ProReferenceOpaque*;
using ProVerstamp = struct ProVerstampOpaque*;
using ProCmdId = struct ProCmdOpaque*;
using ProServerworkspacedata = struct ProServerworkspacedataOpaque*;
using ProAppData = void*;  ///< Handed back, unread, to the action and the filter of a visit.

using ProType = int32_t;  ///< The type of a model item.
inline constexpr ProType kUnusedItemType = -2;
inline constexpr ProType kSurfaceItemType = 5;

using ProMdlType = int32_t;
inline constexpr ProMdlType kAssemblyModelType = 1;

using ProMdlfileType = int32_t;

/// The window id that stands for whichever window is current.
inline constexpr int32_t kCurrentWindow = -1;

struct ProModelitem {
  ProType type;
  int32_t id;
  ProMdl owner;
};
static_assert(sizeof(ProModelitem) == 16 && offsetof(ProModelitem, id) == 4 && offsetof(ProModelitem, owner) == 8);

using ProGeomitem = ProModelitem;
using ProFeature = ProModelitem;

/// The chain of component ids that leads from a top assembly down to one component.
struct ProAsmcomppath {
  static constexpr int32_t kMaxDepth = 25;
  using IdTable = std::array<int32_t, kMaxDepth>;

  ProSolid owner;
  IdTable ids;
  int32_t depth;  ///< How many of the ids are in use.
};
static_assert(sizeof(ProAsmcomppath) == 112 && offsetof(ProAsmcomppath, ids) == 8 &&
              offsetof(ProAsmcomppath, depth) == 108);

/// Called for each visited object; any status but 0 ends the visit.
template <typename Visited>
using ProVisitAction = ProError (*)(Visited visited, ProError filterStatus, ProAppData data);

/// Asked before the action; 0 lets the object through. Null lets everything through.
template <typename Visited>
using ProVisitFilter = ProError (*)(Visited visited, ProAppData data);

using ProWindowVisitAction = ProError (*)(int32_t window, ProAppData data);

// Functions of the application that Creo calls. The arguments of the first two depend on what they are registered for.
using NotificationFunction = void (*)();
using CommandActionFunction = void (*)();
using CommandAccessFunction = int32_t (*)(int32_t accessMode);

/// What a `CommandAccessFunction` answers for a command that may be picked.
inline constexpr int32_t kCommandAvailable = 3;
