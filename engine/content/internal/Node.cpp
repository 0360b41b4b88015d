/*
 * Parses YAML text into a tree of nodes that remember their file and line, so that later stages
 * can refuse a value where it was written. The parser's events drive a stack of open lists and
 * records; a finished node goes into the collection on top of the stack, or becomes the root when
 * the stack is empty. Aliases are resolved on the way by copying, so the tree holds none.
 */
#include "engine/content/internal/Node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/content/ContentError.h"

namespace Engine::Content {
namespace {

// Needs a complete record, whose even items are keys. A repeated key is refused at its second
// place, but "<<" may occur more than once.
void RefuseBadKeys(const Node& record) {
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < record.items.size(); i += 2) {
        const Node& key = record.items[i];
        if (key.kind != Node::Kind::Scalar) key.Refuse("a key must be a plain name");
        if (key.text != "<<" && !seen.insert(key.text).second) key.Refuse("'" + key.text + "' is given twice");
    }
}

/// Builds our nodes straight from the parser's events, at a fraction of the cost of yaml-cpp's own.
class TreeBuilder final : public YAML::EventHandler {
public:
    // The root gets its file at once, so that even an empty text yields a null node that can be
    // refused. This relies on `file` being declared before `root`.
    explicit TreeBuilder(const std::string& path) : file(std::make_shared<std::string>(path)), root{.file = file} {}

    Node TakeRoot() { return std::move(root); }

private:
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    void OnDocumentStart(const Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const Mark& mark, Anchor anchor) override { Add(NodeAt(mark, Node::Kind::Null), anchor); }

    void OnAlias(const Mark& mark, Anchor anchor) override {
        // An anchored collection is noted when it closes, so an alias inside it finds nothing yet.
        if (!anchored.contains(anchor)) NodeAt(mark, Node::Kind::Null).Refuse("a value cannot contain itself");
        // The copy keeps the line of the anchored original, and errors about it point there.
        Add(anchored[anchor], YAML::NullAnchor);
    }

    void OnScalar(const Mark& mark, const std::string& tag, Anchor anchor, const std::string& text) override {
        Node scalar = NodeAt(mark, Node::Kind::Scalar);
        // yaml-cpp gives the tag "!" to scalars that are not plain, which keeps a quoted "5" apart
        // from a bare 5.
        scalar.quoted = tag == "!";
        scalar.text = text;
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.emplace_back(NodeAt(mark, Node::Kind::List), anchor);
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.emplace_back(NodeAt(mark, Node::Kind::Record), anchor);
    }
    void OnMapEnd() override {
        // Before Close, which moves the record off the stack.
        RefuseBadKeys(open.back().first);
        Close();
    }

    // The parser counts lines from 0, people from 1.
    Node NodeAt(const Mark& mark, Node::Kind kind) const { return {.kind = kind, .file = file, .line = mark.line + 1}; }

    void Close() {
        // Taken off the stack before Add, which would otherwise put the node into itself instead
        // of its parent.
        auto [node, anchor] = std::move(open.back());
        open.pop_back();
        Add(std::move(node), anchor);
    }

    void Add(Node node, Anchor anchor) {
        // The copy for later aliases has to be made before the node is moved away below.
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        (open.empty() ? root : open.back().first.items.emplace_back()) = std::move(node);
    }

    std::shared_ptr<const std::string> file;
    Node root;
    std::vector<std::pair<Node, Anchor>> open;
    std::map<Anchor, Node> anchored;
};

}  // namespace

void Node::Refuse(const std::string& what) const { throw ContentError(*file, line, what); }

Node Node::Parse(const std::string& file, const std::string& text) {
    std::istringstream stream(text);
    TreeBuilder builder(file);
    try {
        // One call reads one document, and the builder's root is that document's.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
    return builder.TakeRoot();
}

}  // namespace Engine::Content
