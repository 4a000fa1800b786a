// ksw-mib: writes the family's SMIv2 module (KSW7100-MIB) of the enterprise subtree from the
// catalogue's descriptor tables (and the front panel's), the same tables the pages read and
// ksw-sim serves, so that net-snmp's tools print names instead of numbers. Generated at build
// time, never by hand.
//
//   ksw-mib --updated 202612130000Z --output KSW7100-MIB.txt
//
// Names: a scalar or column is "ksw" followed by its label in camel case; a table and its entry
// take the caption of the first page that reads them; nodes in between are "kswNode" followed
// by their arcs. A name already taken gets the name of its group in front, then a number.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/menu_catalogue.h"
#include "catalogue/front_panel.h"
#include "catalogue/page_tables.h"
#include "values/optionlist.h"

using namespace ksw::catalogue;

namespace {

constexpr char kEnterprise[] = "1.3.6.1.4.1.58126";
constexpr char kModuleName[] = "KSW7100-MIB";
constexpr char kRootName[] = "kswMIB";

using Arcs = std::vector<unsigned long>;

std::optional<Arcs> ParseOid(const char* text)
{
    if (!text || !*text) return std::nullopt;
    Arcs arcs;
    for (const QString& part : QString::fromLatin1(text).split(u'.')) {
        bool ok = false;
        const unsigned long arc = part.toULong(&ok);
        if (!ok) return std::nullopt;
        arcs.push_back(arc);
    }
    return arcs;
}

std::string OidText(const Arcs& arcs)
{
    std::string text;
    for (unsigned long arc : arcs) text += (text.empty() ? "" : ".") + std::to_string(arc);
    return text;
}

bool StartsWith(const Arcs& oid, const Arcs& prefix)
{
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

// "Port Index (1-28)" -> "PortIndex128": words of letters and digits, each with a capital.
std::string Camel(const char* text)
{
    std::string out;
    bool wordStart = true;
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (!std::isalnum(c) || c > 127) {
            wordStart = true;
            continue;
        }
        out += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        wordStart = false;
    }
    return out;
}

// An enumeration label: lower camel case, starting with a letter.
std::string EnumName(const QString& label)
{
    std::string name = Camel(label.toUtf8().constData());
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return "value" + name;
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::string Quoted(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) out += *p == '"' ? '\'' : *p;
    return out;
}

struct Object {
    Arcs oid;
    const QxSNMPVarDesc* desc = nullptr;  // the first page's
    uint32_t access = 0;                  // every page's bits together
    const QxOptionList* options = nullptr;
    bool rowStatus = false;
    std::string name;
};

struct Table {
    Arcs entry;
    std::string base;                // from the first page's caption
    std::vector<Arcs> index;         // the index columns, in order
    bool ownIndex = false;           // index columns of this table (not a parallel table's)
    bool creatable = false;
    std::string tableName, entryName, typeName;
};

struct Page {
    GenericPage layout;
    std::string caption;
};

std::vector<Page> CataloguePages()
{
    std::vector<Page> pages;
    for (auto menu : {MainMenu(), PortPopupMenu()})
        for (const MenuItem& item : menu)
            if (item.opens == Opens::Generic && !item.page.table.empty())
                pages.push_back({item.page, Camel(item.pageCaption.text ? item.pageCaption.text : item.caption)});
    for (const PageTable& table : HandBuiltPageTables()) {
        std::string form = table.formClass ? table.formClass : "";
        if (form.size() > 1 && form[0] == 'T') form.erase(0, 1);
        if (form.size() > 4 && form.compare(form.size() - 4, 4, "Form") == 0) form.resize(form.size() - 4);
        pages.push_back({table.layout, Camel(form.c_str())});
    }
    // The front panel's LED object, read outside the menus.
    pages.push_back({GenericPage{.table = std::span(kFrontPanelLedStatus, 2)}, "FrontPanel"});
    return pages;
}

class MibWriter {
public:
    bool Collect();
    std::string Module(const std::string& updated);

private:
    void Name();
    std::string Unique(const std::string& wanted, const std::string& group);
    std::string Syntax(const Object& o, bool base);
    bool IsIndex(const Object& o) const;
    std::string BaseSyntax(const Object& o, bool base);
    std::string Access(const Object& o) const;
    const Table* TableOf(const Object& o) const;

    Arcs enterprise_ = *ParseOid(kEnterprise);
    std::map<Arcs, Object> objects_;
    std::map<Arcs, Table> tables_;  // by entry
    std::map<Arcs, std::string> nodeNames_;
    std::set<std::string> taken_;
    std::set<std::string> imports_;
    std::vector<std::string> problems_;
};

bool MibWriter::Collect()
{
    for (const Page& page : CataloguePages()) {
        const GenericPage& g = page.layout;
        const int count = CountVarDescs(g.table.data());
        const bool table = g.kind != VarListKind::ScalarGroup;
        // A page's table may show columns of parallel tables (same index, other entries): they
        // take the page's index columns when those are ours.
        std::map<Arcs, std::vector<Arcs>> ownIndex;  // by entry
        std::vector<Arcs> pageIndex;
        bool pageIndexOurs = true;
        std::vector<Arcs> entries;
        for (int i = 0; i < count; ++i) {
            const QxSNMPVarDesc& d = g.table[static_cast<size_t>(i)];
            const auto oid = ParseOid(d.Oid);
            const bool ours = oid && StartsWith(*oid, enterprise_) && oid->size() > enterprise_.size() + 1;
            if (table && (d.Access & AccessIndex)) {
                if (ours) pageIndex.push_back(*oid);
                pageIndexOurs = pageIndexOurs && ours;
            }
            if (!ours) continue;
            if (table) {
                const Arcs entry(oid->begin(), oid->end() - 1);
                if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
                if (d.Access & AccessIndex) ownIndex[entry].push_back(*oid);
            }
            Object& o = objects_[*oid];
            if (!o.desc) {
                o.oid = *oid;
                o.desc = &d;
            }
            o.access |= d.Access;
            if (!o.options && d.Options) o.options = d.Options;
            if ((g.add.IsSet() && g.add.position == i) || (g.remove.IsSet() && g.remove.position == i)) o.rowStatus = true;
        }
        for (const Arcs& entry : entries) {
            Table& t = tables_[entry];
            if (t.entry.empty()) {
                t.entry = entry;
                t.base = page.caption;
            }
            // The table's own index columns win over a parallel table's.
            if (!t.ownIndex && ownIndex.count(entry)) {
                t.index = ownIndex[entry];
                t.ownIndex = true;
            } else if (t.index.empty() && pageIndexOurs) {
                t.index = pageIndex;
            }
        }
    }
    // A table with a row status column creates rows; one whose pages name no index column of
    // ours is indexed by its first column.
    for (const auto& [oid, o] : objects_)
        if (const auto t = tables_.find(Arcs(oid.begin(), oid.end() - 1)); o.rowStatus && t != tables_.end())
            t->second.creatable = true;
    for (auto& [entry, t] : tables_) {
        if (t.entry.back() != 1 && t.entry.size() > enterprise_.size())
            problems_.push_back("the entry " + OidText(entry) + " is not its table's first arc");
        if (t.index.empty()) {
            const auto first = objects_.lower_bound(entry);
            if (first != objects_.end() && StartsWith(first->first, entry)) t.index.push_back(first->first);
        }
    }
    // A scalar or column may not have objects below it.
    for (const auto& [oid, o] : objects_) {
        const auto next = objects_.upper_bound(oid);
        if (next != objects_.end() && StartsWith(next->first, oid))
            problems_.push_back("the object " + OidText(oid) + " has objects below it");
    }
    for (const std::string& p : problems_) std::fprintf(stderr, "ksw-mib: %s\n", p.c_str());
    if (!problems_.empty()) return false;
    Name();
    return true;
}

std::string MibWriter::Unique(const std::string& wanted, const std::string& group)
{
    std::string name = wanted;
    if (taken_.count(name) && !group.empty()) name = "ksw" + group + wanted.substr(3);
    for (int n = 2; taken_.count(name); ++n) name = wanted + std::to_string(n);
    taken_.insert(name);
    return name;
}

void MibWriter::Name()
{
    taken_.insert(kRootName);
    for (auto& [entry, t] : tables_) {
        t.tableName = Unique("ksw" + t.base + "Table", {});
        t.entryName = t.tableName.substr(0, t.tableName.size() - 5) + "Entry";
        taken_.insert(t.entryName);
        t.typeName = "Ksw" + t.entryName.substr(3);
    }
    for (auto& [oid, o] : objects_) {
        const Table* t = TableOf(o);
        std::string name = "ksw" + Camel(o.desc->Label);
        // "Entry" and "Table" end the names of rows and tables only.
        for (const char* row : {"Entry", "Table"})
            if (name.size() > 5 && name.compare(name.size() - 5, 5, row) == 0) name += "Value";
        o.name = Unique(name, t ? t->base : std::string());
    }
    // Every node between the enterprise and the objects.
    nodeNames_[enterprise_] = kRootName;
    for (const auto& [oid, o] : objects_) {
        const Table* t = TableOf(o);
        const Arcs top = t ? Arcs(t->entry.begin(), t->entry.end() - 1) : Arcs(oid.begin(), oid.end() - 1);
        for (size_t n = enterprise_.size() + 1; n <= top.size(); ++n) {
            const Arcs node(top.begin(), top.begin() + static_cast<long>(n));
            if (nodeNames_.count(node) || (t && n == top.size())) continue;
            std::string name = "kswNode";
            for (size_t i = enterprise_.size(); i < node.size(); ++i)
                name += (i == enterprise_.size() ? "" : "x") + std::to_string(node[i]);
            nodeNames_[node] = Unique(name, {});
        }
    }
}

const Table* MibWriter::TableOf(const Object& o) const
{
    const auto it = tables_.find(Arcs(o.oid.begin(), o.oid.end() - 1));
    return it == tables_.end() ? nullptr : &it->second;
}

bool MibWriter::IsIndex(const Object& o) const
{
    const Table* t = TableOf(o);
    return t && std::find(t->index.begin(), t->index.end(), o.oid) != t->index.end();
}

// An index element needs bounds (RFC 2578, 7.7): integers get the non-negative range, strings the
// size ksw-sim's tables take.
std::string MibWriter::Syntax(const Object& o, bool base)
{
    std::string syntax = BaseSyntax(o, base);
    if (base || !IsIndex(o)) return syntax;
    if (syntax == "Integer32") return syntax + " (0..2147483647)";
    if (syntax == "Unsigned32" || syntax == "Gauge32") return syntax + " (0..4294967295)";
    if (syntax == "OCTET STRING" || syntax == "DisplayString") return syntax + " (SIZE (0..128))";
    return syntax;
}

std::string MibWriter::BaseSyntax(const Object& o, bool base)
{
    const uint32_t type = o.desc->Type;
    auto use = [this](const char* name) {
        imports_.insert(name);
        return std::string(name);
    };
    if (o.rowStatus) return use("RowStatus");
    switch (type) {
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Bool8:
    case VarType::Int8:
    case VarType::UInt8:
    case VarType::Bool16:
    case VarType::Int16:
    case VarType::UInt16: {
        if (!o.options || o.options->Kind() != OptionKind::Integer || o.options->Count() == 0) return use("Integer32");
        if (base) return "INTEGER";
        std::string text = "INTEGER {";
        std::set<std::string> names;
        std::set<qint64> values;
        for (int i = 0; i < o.options->Count(); ++i) {
            const QxOption& option = o.options->Option(i);
            if (!values.insert(option.intValue).second) continue;  // one label per value
            std::string name = EnumName(option.label);
            if (names.count(name)) name += std::to_string(option.intValue < 0 ? -option.intValue : option.intValue);
            names.insert(name);
            text += (i ? ", " : " ") + name + "(" + std::to_string(option.intValue) + ")";
        }
        return text + " }";
    }
    case VarType::ObjectId: return "OBJECT IDENTIFIER";
    case VarType::IpAddress: return use("IpAddress");
    case VarType::Counter: return use("Counter32");
    case VarType::Gauge: return use("Gauge32");
    case VarType::TimeTicks: return use("TimeTicks");
    case VarType::Counter64: return use("Counter64");
    case VarType::UInteger: return use("Unsigned32");
    case VarType::MacAddress: return use("MacAddress");
    case VarType::DateTime: return use("DateAndTime");
    case VarType::DisplayString: return use("DisplayString");
    case VarType::Ipv6Address: return base ? "OCTET STRING" : "OCTET STRING (SIZE (16))";
    default: return "OCTET STRING";
    }
}

std::string MibWriter::Access(const Object& o) const
{
    const Table* t = TableOf(o);
    const bool counter = o.desc->Type == VarType::Counter || o.desc->Type == VarType::Counter64;
    if ((o.access & AccessWrite) && !counter) return t && t->creatable ? "read-create" : "read-write";
    if (o.access & AccessRead) return "read-only";
    if (t) return "not-accessible";
    return "read-only";
}

std::string MibWriter::Module(const std::string& updated)
{
    std::string body;
    auto line = [&body](const std::string& text) { body += text + "\n"; };
    const std::string root = kRootName;

    for (const auto& [node, name] : nodeNames_) {
        if (node == enterprise_) continue;
        const Arcs parent(node.begin(), node.end() - 1);
        line(name + " OBJECT IDENTIFIER ::= { " + nodeNames_.at(parent) + " " + std::to_string(node.back()) + " }");
    }
    line("");

    auto objectType = [&](const Object& o, const std::string& parent) {
        line(o.name + " OBJECT-TYPE");
        line("    SYNTAX      " + Syntax(o, false));
        line("    MAX-ACCESS  " + Access(o));
        line("    STATUS      current");
        line("    DESCRIPTION");
        line("        \"" + Quoted(o.desc->Label) + "\"");
        line("    ::= { " + parent + " " + std::to_string(o.oid.back()) + " }");
        line("");
    };

    for (const auto& [oid, o] : objects_)
        if (!TableOf(o)) objectType(o, nodeNames_.at(Arcs(oid.begin(), oid.end() - 1)));

    for (const auto& [entry, t] : tables_) {
        const Arcs tableOid(entry.begin(), entry.end() - 1);
        const Arcs parent(tableOid.begin(), tableOid.end() - 1);
        std::vector<const Object*> columns;
        for (auto it = objects_.lower_bound(entry); it != objects_.end() && StartsWith(it->first, entry); ++it)
            columns.push_back(&it->second);
        line(t.tableName + " OBJECT-TYPE");
        line("    SYNTAX      SEQUENCE OF " + t.typeName);
        line("    MAX-ACCESS  not-accessible");
        line("    STATUS      current");
        line("    DESCRIPTION");
        line("        \"" + t.base + "\"");
        line("    ::= { " + nodeNames_.at(parent) + " " + std::to_string(tableOid.back()) + " }");
        line("");
        std::string index;
        for (const Arcs& column : t.index) index += (index.empty() ? "" : ", ") + objects_.at(column).name;
        line(t.entryName + " OBJECT-TYPE");
        line("    SYNTAX      " + t.typeName);
        line("    MAX-ACCESS  not-accessible");
        line("    STATUS      current");
        line("    DESCRIPTION");
        line("        \"A row of " + t.base + "\"");
        line("    INDEX       { " + index + " }");
        line("    ::= { " + t.tableName + " " + std::to_string(entry.back()) + " }");
        line("");
        line(t.typeName + " ::= SEQUENCE {");
        for (size_t i = 0; i < columns.size(); ++i)
            line("    " + columns[i]->name + " " + Syntax(*columns[i], true) + (i + 1 < columns.size() ? "," : ""));
        line("}");
        line("");
        for (const Object* column : columns) objectType(*column, t.entryName);
    }

    std::string head;
    head += std::string(kModuleName) + " DEFINITIONS ::= BEGIN\n\n";
    head += "-- Generated by ksw-mib from the module's page catalogue. Do not edit.\n\n";
    std::vector<std::string> smi = {"MODULE-IDENTITY", "OBJECT-TYPE", "enterprises"};
    std::vector<std::string> tc;
    for (const std::string& name : imports_)
        (name == "RowStatus" || name == "MacAddress" || name == "DateAndTime" || name == "DisplayString" ? tc : smi)
            .push_back(name);
    auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
        return text;
    };
    head += "IMPORTS\n    " + list(smi) + "\n        FROM SNMPv2-SMI";
    if (!tc.empty()) head += "\n    " + list(tc) + "\n        FROM SNMPv2-TC";
    head += ";\n\n";
    head += root + " MODULE-IDENTITY\n";
    head += "    LAST-UPDATED \"" + updated + "\"\n";
    head += "    ORGANIZATION \"KSW-7100-16 management module\"\n";
    head += "    CONTACT-INFO \"The maintainers of the KSW-7100-16 management module\"\n";
    head += "    DESCRIPTION  \"The objects of the KSW-7100-16 switch family (KSW-7110, KSW-7116) that the\n";
    head += "                 management module reads and writes.\"\n";
    head += "    REVISION     \"" + updated + "\"\n";
    head += "    DESCRIPTION  \"Generated from the module's page catalogue.\"\n";
    head += "    ::= { enterprises " + std::to_string(enterprise_.back()) + " }\n\n";
    return head + body + "END\n";
}

int Usage(FILE* out)
{
    std::fputs("Usage: ksw-mib --updated YYYYMMDDhhmmZ --output FILE\n"
               "Writes the SMIv2 module KSW7100-MIB of the enterprise subtree from the page catalogue.\n",
               out);
    return out == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string updated, output;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage(stdout);
        if ((arg == "--updated" || arg == "--output") && i + 1 < argc) {
            (arg == "--updated" ? updated : output) = argv[++i];
        } else {
            return Usage(stderr);
        }
    }
    if (updated.size() != 13 || output.empty()) return Usage(stderr);

    MibWriter writer;
    if (!writer.Collect()) return 1;
    const std::string text = writer.Module(updated);
    FILE* file = std::fopen(output.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "ksw-mib: cannot write %s\n", output.c_str());
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
