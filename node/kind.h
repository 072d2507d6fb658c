#pragma once
// The generic layer from which every node kind gets its operations. A kind
// declares its fields once, in record order, with their names and walk keys:
//
//   class Argument final : public Kind<Argument> {
//    public:
//     bool Variadic = false;
//     NodePtr Expr;
//     static constexpr auto Fields() {
//       return std::tuple{Field("Variadic", &Argument::Variadic),
//                         Field("Expr", &Argument::Expr)};
//     }
//   };
//
// Optional departures:
//   static constexpr auto WalkOrder()  - the walked fields in another order
//   static constexpr bool kWalkLeaves = false;  - the walk never calls LeaveNode
// A field declared with NotWalked(...) is rendered but never walked.
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "node/node.h"
#include "node/pool.h"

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

namespace detail {

// Every node is allocated through this allocator: its destroy step first moves
// the node's children onto a pending list and drops them one at a time from a
// loop, so destroying a chain of a million nodes uses constant stack.
void DestroyDeferred(Node* node, void (*destroy)(Node*));

template <class T>
struct NodeAllocator {
  using value_type = T;
  NodeAllocator() = default;
  template <class U>
  NodeAllocator(const NodeAllocator<U>&) {}  // NOLINT: allocator conversion
  T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  void destroy(U* p) {
    if constexpr (std::is_base_of_v<Node, U>) {
      DestroyDeferred(p, [](Node* n) { static_cast<U*>(n)->~U(); });
    } else {
      p->~U();
    }
  }
  template <class U>
  bool operator==(const NodeAllocator<U>&) const { return true; }
};

template <class T>
constexpr bool kIsChild = std::is_same_v<T, NodePtr>;
template <class T>
constexpr bool kIsList = std::is_same_v<T, NodeList>;
template <class T>
constexpr bool kIsAttribute = std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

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
        if constexpr (detail::kIsAttribute<T>) map.emplace(f.name, Self().*(f.member));
      });
      return map;
    }
  }

  NodePtr SetComments(comment::List comments) const override {
    auto copy = Make(Self());
    copy->comments_ = std::allocate_shared<const comment::List>(
        detail::PoolAllocator<comment::List>{}, std::move(comments));
    return copy;
  }

  NodePtr SetPosition(PositionPtr position) const override {
    auto copy = Make(Self());
    copy->position_ = std::move(position);
    return copy;
  }

  void Fields(FieldVisitor& out) const override {
    ForEachField([&](const auto& f) {
      const auto& value = Self().*(f.member);
      using T = std::remove_cvref_t<decltype(value)>;
      if constexpr (detail::kIsChild<T>) {
        out.Child(f.name, value);
      } else if constexpr (detail::kIsList<T>) {
        out.List(f.name, value);
      } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(f.name, value);
      } else if constexpr (std::is_same_v<T, std::string>) {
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

  bool WalkLeaves() const override {
    if constexpr (requires { Derived::kWalkLeaves; }) {
      return Derived::kWalkLeaves;
    } else {
      return true;
    }
  }

  void ReleaseChildren(std::vector<NodePtr>& out) override {
    ForEachField([&](const auto& f) {
      auto& value = static_cast<Derived&>(*this).*(f.member);
      using T = std::remove_cvref_t<decltype(value)>;
      if constexpr (detail::kIsChild<T>) {
        if (value) out.push_back(std::move(value));
      } else if constexpr (detail::kIsList<T>) {
        // A list held only here may be emptied; a shared one is left alone,
        // its other holder keeps the elements alive.
        if (value && value.use_count() == 1) {
          auto& elements = const_cast<std::vector<NodePtr>&>(*value);
          for (auto& e : elements) {
            if (e) out.push_back(std::move(e));
          }
        }
      }
    });
  }

  // Allocates a kind's node once, through the allocator that keeps its
  // destruction flat.
  template <class... Args>
  static std::shared_ptr<Derived> Make(Args&&... args) {
    return std::allocate_shared<Derived>(detail::NodeAllocator<Derived>{},
                                         std::forward<Args>(args)...);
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
// in order: the constructor of every kind is this with its parameter order.
template <class T>
struct MemberType;
template <class Owner, class T>
struct MemberType<T Owner::*> {
  using type = T;
};

template <class K, auto... Members>
NodePtr Build(typename MemberType<decltype(Members)>::type... args) {
  auto n = K::Make();
  ((static_cast<K&>(*n).*Members = std::move(args)), ...);
  return n;
}

}  // namespace php::node
