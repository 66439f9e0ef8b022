// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journalcache.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The journal is read so many bytes at a time, into one buffer: its text is never held whole
// beside its exercises, and a long one takes no fresh memory for it past the first block.
constexpr std::size_t BlockBytes = 1 << 20;

// Not a guard against a forger, who would only fool their own History: a check that the part
// read before is still there as it was. Made of a hash of each whole block at its place in the
// file, and of what there is of the block it ends in.
std::size_t hashOf(std::string_view bytes)
{
    return std::hash<std::string_view>{}(bytes);
}

std::size_t combined(const std::vector<std::size_t>& blocks, std::size_t count, std::size_t last)
{
    std::size_t hash = 0;
    for (std::size_t i = 0; i < count; ++i)
        hash = hash * 1099511628211U ^ blocks[i];
    return hash * 1099511628211U ^ last;
}

} // namespace

KeptReading JournalCache::read(const QString& path, QDate today)
{
    if (!readOn(path, today)) {
        m_last.reset();
        return {m_none, false};
    }
    return {m_last ? m_last->digest.contents() : m_none, true};
}

bool JournalCache::readOn(const QString& path, QDate today)
{
    m_lastReading = Reading::Afresh;
    RegularFile file(path);
    if (file.missing()) {
        m_last.reset();
        return true;
    }
    if (!file.isOpen())
        return false;
    const FileIdentity now = FileIdentity::of(file.status());
    const bool sameFile = m_last && m_last->path == path && m_last->digest.today() == today &&
                          m_last->file.device == now.device && m_last->file.inode == now.inode;
    if (sameFile && m_last->file == now) {
        m_lastReading = Reading::Unchanged;
        return true;
    }
    // Grown since it was last looked at, and the same up to where the last reading stopped: the
    // rest is read on. The same length with another time is a file changed in place.
    if (sameFile && now.size > m_last->file.size) {
        m_last->file = now;
        const Scan scanned = scan(file, m_last->end, m_last->hash, m_last->digest);
        if (scanned == Scan::Done) {
            m_lastReading = Reading::ReadOn;
            return true;
        }
        if (scanned == Scan::Failed)
            return false;
    }
    m_last = Kept{path, now, JournalDigest(today), 0, 0};
    return scan(file, 0, std::nullopt, m_last->digest) == Scan::Done;
}

JournalCache::Scan JournalCache::scan(RegularFile& file, std::size_t from,
                                      std::optional<std::size_t> before, JournalDigest& digest)
{
    std::vector<std::size_t> blocks;
    // The bytes read from `fed` on that are not yet taken in: a last line not yet whole.
    std::string pending;
    std::size_t fed = 0;
    std::size_t offset = 0;
    std::size_t end = from;
    const auto hashTo = [&blocks](std::size_t at, std::string_view lastBlock) {
        return combined(blocks, at / BlockBytes, hashOf(lastBlock.substr(0, at % BlockBytes)));
    };
    for (;;) {
        const std::size_t kept = pending.size();
        pending.resize(kept + BlockBytes);
        const std::optional<std::size_t> read =
            file.readAt(pending.data() + kept, BlockBytes, static_cast<long long>(offset));
        if (!read || static_cast<long long>(offset + *read) > LargestJournal)
            return Scan::Failed;
        pending.resize(kept + *read);
        const std::string_view block = std::string_view(pending).substr(kept);
        // Checked in the block where the part read before ends, against that part's hash,
        // before anything after it is taken in.
        if (before && from < offset + BlockBytes) {
            if (hashTo(from, block) != *before)
                return Scan::Changed;
            before.reset();
        }
        if (*read == BlockBytes)
            blocks.push_back(hashOf(block));
        // Room for the whole list at once, rather than moved at every block, from as many lines a
        // block as the first holds.
        if (offset == 0 && from == 0 && *read == BlockBytes)
            digest.reserve(std::size_t(std::count(block.begin(), block.end(), '\n')) *
                           (std::size_t(file.status().st_size) / BlockBytes + 2));
        if (fed < from) {
            const std::size_t skipped = std::min(from - fed, pending.size());
            pending.erase(0, skipped);
            fed += skipped;
        }
        const std::size_t lastEnd = pending.rfind('\n');
        if (lastEnd != std::string::npos) {
            digest.add(std::string_view(pending).substr(0, lastEnd + 1));
            pending.erase(0, lastEnd + 1);
            fed += lastEnd + 1;
            end = fed;
        }
        offset += *read;
        if (*read < BlockBytes)
            break;
    }
    // Cut shorter than the part read before while it was read: that part is not there as it was.
    if (before)
        return Scan::Changed;
    // What follows the last line end is no exercise yet, and is read again next time.
    digest.add(pending);
    std::string lastBlock(end % BlockBytes, '\0');
    if (file.readAt(lastBlock.data(), lastBlock.size(),
                    static_cast<long long>(end - end % BlockBytes)) != lastBlock.size())
        return Scan::Failed;
    m_last->end = end;
    m_last->hash = hashTo(end, lastBlock);
    return Scan::Done;
}
