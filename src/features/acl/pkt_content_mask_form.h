#pragma once
// "Packet Content Mask": the packet-content access profiles (IDs 1 to 6). A profile compares up
// to four 4-octet chunks of the frame: each enabled chunk has its number (0 to 31) and a mask of
// exactly 8 hexadecimal digits. There is no duplicate-ID test: the switch refuses an ID in use.

#include <array>

#include "catalogue/pages/acl_ipv6_packet_content.h"
#include "features/acl/acl_mask_page.h"

class TPktContentMaskForm : public TAclMaskPage {
    Q_OBJECT
public:
    explicit TPktContentMaskForm(const PageHost& host);

protected:
    bool CheckAdd() override;
    std::set<int> AddExclusions() const override;
    AfterRefusal AfterRefusedDelete() const override { return AfterRefusal::ReadTable; }

private:
    struct Chunk {
        QComboBox* state;
        QLineEdit* number;
        QLineEdit* mask;
        bool Enabled() const;
    };
    bool CheckChunk(int k);

    std::array<Chunk, ksw::catalogue::PacketContentMaskVar::kChunks> chunks_{};
};
