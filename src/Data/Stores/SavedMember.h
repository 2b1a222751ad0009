#pragma once

#include <tuple>

// One saved member of a snapshot class: its name in the save, letter for letter, and where it
// lives. Each snapshot class lists its saved members in order in Members(); the JSON reader and
// writer both walk that list, so adding a saved member is one line there.
namespace Stores {

template <typename S, typename M>
struct SavedMember {
    const char* Name;
    M S::*Member;
    // Added after saves were made without it: a save that lacks it reads with the default value.
    bool Optional = false;
};

template <typename S, typename M>
SavedMember(const char*, M S::*) -> SavedMember<S, M>;
template <typename S, typename M>
SavedMember(const char*, M S::*, bool) -> SavedMember<S, M>;

// A member saved under its own name, in a class that names itself Self.
#define SAVED_MEMBER(member)                                                                                           \
    ::Stores::SavedMember { #member, &Self::member }

// A member that older saves lack; they read with the member's default value.
#define SAVED_MEMBER_ADDED_LATER(member)                                                                               \
    ::Stores::SavedMember { #member, &Self::member, true }

// The saved members of S: S::Members() unless specialised for a class that is not ours to edit.
template <typename S>
struct SavedLayout {
    static constexpr auto Members() { return S::Members(); }
};

} // namespace Stores
