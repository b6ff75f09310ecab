; menu action slot: cursor down within the item count
        org     $007E22
        bsr.w   $007EE2                 ; 007E22 returns to 007E26
        nop                             ; 007E26
        rts                             ; 007E28
