#pragma once
// The generic layer from which every node kind gets its operations. A kind
// declares its fields once, in record order, with their names and walk keys,
// and its constructor hands its arguments to Build, which stores them in the
// fields in that same order:
//
//   class Case final : public Kind<Case> {
//    public:
//     Child Cond;
//     NodeList Stmts;
//     static constexpr auto Fields() {
//       return std::tuple{Field("Cond", &Case::Cond), Field("Stmts", &Case::Stmts)};
//     }
//   };
//
//   inline NodePtr NewCase(NodePtr Cond, ListArg Stmts) {
//     return Build<Case>(std::move(Cond), std::move(Stmts));
//   }
//
// Optional departures:
//   Build<K, &K::A, &K::B, ...>(a, b, ...)  - a constructor that takes its
//       fields in another order than the record's, or only some of them,
//       lists the members it sets, in its parameter order
//   static constexpr auto WalkOrder()        - the walked fields in another order
// A field declared with NotWalked(...) is rendered but never walked.
//
// The fields' types (Child, NodeList, std::string_view, a token's text) are
// views into the tree's storage, valid while a handle of the tree is held:
// see node/node.h.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "node/node.h"

namespace php::node {

// A field of a kind: its name, its member and the key it is walked under
// (null: not walked). Works for members of a family's base record too.
template <class Owner, class T>
struct FieldDesc {
  const char* name;
  T Owner::*member;
  const char* walkKey;
};

template <class Owner, class T>
constexpr FieldDesc<Owner, T> Field(const char* name, T Owner::*member) {
  return {name, member, name};
}
template <class Owner, class T>
constexpr FieldDesc<Owner, T> Field(const char* name, T Owner::*member, const char* walkKey) {
  return {name, member, walkKey};
}
template <class Owner, class T>
constexpr FieldDesc<Owner, T> NotWalked(const char* name, T Owner::*member) {
  return {name, member, nullptr};
}

// What the generic layer does to nodes of any kind: allocates them in the
// storage of the parse (or in a small arena of their own outside a parse),
// copies them, and stores builders' arguments in their fields, linking
// children and keeping foreign storage alive.
struct NodeAccess {
  // A new node of kind K built from `args` (none, or a node to copy), and its
  // handle. Inside a parse it goes to the parse's arena and its handle counts
  // no reference; outside, to an arena of its own.
  template <class K, class... Args>
  static NodePtr Create(K*& out, Args&&... args) {
    if (Arena* current = CurrentArena()) {
      out = Place<K>(*current, std::forward<Args>(args)...);
      return NodePtr(NodePtr(), out);
    }
    auto arena = std::make_shared<Arena>();
    out = Place<K>(*arena, std::forward<Args>(args)...);
    return NodePtr(std::shared_ptr<const Arena>(std::move(arena)), out);
  }

  // A shallow copy of `node`: children, lists, texts and comments shared,
  // the storage they live in kept alive by the copy's.
  template <class K>
  static NodePtr Copy(const K& node, K*& out) {
    NodePtr handle = Create<K>(out, node);
    out->Storage()->Depend(node.Storage());
    return handle;
  }

  // Links `child` under `owner`: a node of the same arena becomes shared,
  // one of another arena has that arena kept alive.
  static Child Link(Node& owner, const NodePtr& child) {
    if (!child) return Child();
    auto& c = const_cast<Node&>(*child);
    if (c.Storage() == owner.Storage()) {
      c.storage_ |= Node::kAdopted;
    } else if (c.Storage() != nullptr) {
      owner.Storage()->Depend(c.Storage());
    } else {
      owner.Storage()->Depend(child);
    }
    return Child(child.get());
  }

  // `list` as an array in `owner`'s storage.
  static NodeList StoreList(Node& owner, const ListArg& list) {
    if (!list) return NodeList();
    Child* data = Elements(owner, list->size());
    for (std::size_t i = 0; i < list->size(); ++i) data[i] = Link(owner, (*list)[i]);
    return NodeList(data, list->size());
  }

  // A new array in `owner`'s storage: the elements of `list` then `extra`.
  static NodeList Appended(Node& owner, const NodeList& list, const NodePtr& extra) {
    const std::size_t n = list ? list.size() : 0;
    Child* data = Elements(owner, n + 1);
    for (std::size_t i = 0; i < n; ++i) data[i] = list[i];
    data[n] = Link(owner, extra);
    return NodeList(data, n + 1);
  }

  static bool Adopted(const Node& n) { return (n.storage_ & Node::kAdopted) != 0; }

  // Marks a node of the running parse as held elsewhere than on the value
  // stack (in a list under construction), so that the builders' setters
  // copy it from then on.
  static void Share(const NodePtr& n) {
    if (n && n->Storage() != nullptr && n->Storage() == CurrentArena()) {
      const_cast<Node&>(*n).storage_ |= Node::kAdopted;
    }
  }

  static void Store(Node& owner, Child& member, const NodePtr& value) {
    member = Link(owner, value);
  }
  static void Store(Node& owner, NodeList& member, const ListArg& value) {
    member = StoreList(owner, value);
  }
  static void Store(Node& owner, std::string_view& member, std::string_view value) {
    member = owner.Storage()->Copy(value);
  }
  // A kept token views a copy of its text in the node's storage: the text it
  // came with may be the lexer's, which goes when the parse ends.
  static void Store(Node& owner, token::Token& member, token::Token value) {
    const std::string_view text = owner.Storage()->Copy(value.Value);
    member = std::move(value);
    member.View(text);
  }
  template <class T>
  static void Store(Node&, T& member, T value) {
    member = std::move(value);
  }

 private:
  template <class K, class... Args>
  static K* Place(Arena& arena, Args&&... args) {
    K* n = arena.New<K>(std::forward<Args>(args)...);
    // A copy keeps its position, and is linked nowhere yet.
    n->storage_ = reinterpret_cast<std::uintptr_t>(&arena) |
                  (n->storage_ & (Node::kHasPosition | Node::kWidePosition));
    ++arena.nodes;
    return n;
  }

  static Child* Elements(Node& owner, std::size_t n) {
    // A present empty list still needs an address that is not null.
    static Child none[1];
    if (n == 0) return none;
    return static_cast<Child*>(owner.Storage()->Allocate(n * sizeof(Child), alignof(Child)));
  }
};

namespace detail {

template <class T>
constexpr bool kIsChild = std::is_same_v<T, Child>;
template <class T>
constexpr bool kIsList = std::is_same_v<T, NodeList>;
template <class T>
constexpr bool kIsAttribute = std::is_same_v<T, bool> || std::is_same_v<T, std::string_view>;

// What a builder takes for a field of type T.
template <class T>
struct ParamOf {
  using type = T;
};
template <>
struct ParamOf<Child> {
  using type = NodePtr;
};
template <>
struct ParamOf<NodeList> {
  using type = ListArg;
};

}  // namespace detail

template <class Derived>
class Kind : public Node {
 public:
  std::optional<AttributeMap> Attributes() const override {
    constexpr std::size_t n = AttributeCount();
    if constexpr (n == 0) {
      return std::nullopt;
    } else {
      AttributeMap map;
      map.reserve(n);
      ForEachField([&](const auto& f) {
        using T = std::remove_cvref_t<decltype(Self().*(f.member))>;
        if constexpr (std::is_same_v<T, bool>) {
          map.emplace(f.name, Self().*(f.member));
        } else if constexpr (detail::kIsAttribute<T>) {
          map.emplace(f.name, std::string(Self().*(f.member)));
        }
      });
      return map;
    }
  }

  NodePtr SetComments(comment::List comments) const override {
    Derived* copy;
    NodePtr handle = NodeAccess::Copy(Self(), copy);
    copy->StoreComments(comments);
    return handle;
  }

  NodePtr SetPosition(PositionPtr position) const override {
    Derived* copy;
    NodePtr handle = NodeAccess::Copy(Self(), copy);
    copy->StorePosition(position);
    return handle;
  }

  void Fields(FieldVisitor& out) const override {
    ForEachField([&](const auto& f) {
      const auto& value = Self().*(f.member);
      using T = std::remove_cvref_t<decltype(value)>;
      if constexpr (detail::kIsChild<T>) {
        out.Child(f.name, value.get());
      } else if constexpr (detail::kIsList<T>) {
        out.List(f.name, value);
      } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(f.name, value);
      } else if constexpr (std::is_same_v<T, std::string_view>) {
        out.String(f.name, value);
      } else {
        static_assert(std::is_same_v<T, token::Token>, "unsupported field type");
        out.Token(f.name, value);
      }
    });
  }

  WalkField WalkFieldAt(std::size_t i) const override {
    WalkField result;
    std::size_t k = 0;
    std::apply(
        [&](const auto&... f) {
          (
              [&] {
                const auto& value = Self().*(f.member);
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (detail::kIsChild<T> || detail::kIsList<T>) {
                  if (f.walkKey == nullptr) return;
                  if (k++ != i) return;
                  result.key = f.walkKey;
                  if constexpr (detail::kIsChild<T>) {
                    result.child = &value;
                  } else {
                    result.list = &value;
                  }
                }
              }(),
              ...);
        },
        WalkFields());
    return result;
  }

  // A new node of this kind with every field empty.
  static NodePtr Make() {
    Derived* n;
    return NodeAccess::Create<Derived>(n);
  }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }

  static constexpr auto WalkFields() {
    if constexpr (requires { Derived::WalkOrder(); }) {
      return Derived::WalkOrder();
    } else {
      return Derived::Fields();
    }
  }

  static constexpr std::size_t AttributeCount() {
    return std::apply(
        [](const auto&... f) {
          return (std::size_t{0} + ... +
                  (detail::kIsAttribute<std::remove_cvref_t<
                           decltype(std::declval<const Derived&>().*(f.member))>>
                       ? std::size_t{1}
                       : std::size_t{0}));
        },
        Derived::Fields());
  }

  template <class F>
  static void ForEachField(F&& fn) {
    std::apply([&](const auto&... f) { (fn(f), ...); }, Derived::Fields());
  }
};

// Builds a new node of kind K, setting the listed members from the arguments
// in order: the builder of a kind whose constructor takes its fields in
// another order than the record's, or not all of them. (At least one member:
// Build<K>() is the form below, which takes every field of K.)
template <class T>
struct MemberType;
template <class Owner, class T>
struct MemberType<T Owner::*> {
  using type = T;
};

template <class K, auto... Members>
  requires(sizeof...(Members) > 0)
NodePtr Build(typename detail::ParamOf<typename MemberType<decltype(Members)>::type>::type... args) {
  K* n;
  NodePtr handle = NodeAccess::Create<K>(n);
  (NodeAccess::Store(*n, n->*Members, std::move(args)), ...);
  return handle;
}

// Builds a new node of kind K from one argument per field, in the order of
// K::Fields(): the form above with the members of the record listed in order,
// so that each argument becomes the field's parameter type as there.
template <class K, class... Args>
NodePtr Build(Args&&... args) {
  static_assert(sizeof...(Args) == std::tuple_size_v<decltype(K::Fields())>,
                "a kind built without a member list takes every field, in record order");
  if constexpr (sizeof...(Args) == 0) {
    return K::Make();
  } else {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return Build<K, std::get<I>(K::Fields()).member...>(std::forward<Args>(args)...);
    }(std::index_sequence_for<Args...>{});
  }
}

}  // namespace php::node
