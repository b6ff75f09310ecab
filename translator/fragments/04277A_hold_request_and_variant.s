; at the hold: request $0089, bit 7 of +225 cleared and the variant from +212; else the frame tail
        org     $04277A
        tst.b   124(a4)                 ; 04277A
        bpl.w   $042204                 ; 04277E
        move.w  #$0089, d0              ; 042782
        jsr     $6AA8.w                 ; 042786
        andi.b  #$7F, 225(a4)           ; 04278A
        move.w  212(a4), 114(a4)        ; 042790
        jsr     $4D50.l                 ; 042796
