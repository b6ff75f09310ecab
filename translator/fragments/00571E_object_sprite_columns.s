; object sprite drawer body: the frame's columns charged against the sprite limit in D6 (over it the
; object gets no sprites); per column its tile step and presence mask, per tile slot either the next
; packed tile (word and attribute byte, the order alternating with bit 0 of A5+$604F) or two zero
; words; then the blanking of the slots a shrunken frame leaves empty
        org     $00571E
        bsr.w   $00594E                 ; 00571E tile-map address set-up
        move.w  $6022(a5), d0           ; 005722 columns
        add.w   d0, d6                  ; 005726
        move.l  d6, d2                  ; 005728
        swap    d2                      ; 00572A
        cmp.w   d2, d6                  ; 00572C
        bgt.w   $0054CA                 ; 00572E over the limit
        move.l  a2, -(a7)               ; 005732
        lea     1(a6,d0.w), a2          ; 005734 the packed tiles start at the first even address
        exg     d0, a2                  ; 005738
        bclr    #0, d0                  ; 00573A
        exg     d0, a2                  ; 00573E
        move.w  $602C(a5), d0           ; 005740
        clr.b   $604F(a5)               ; 005744
        move.w  $6030(a5), d2           ; 005748 column loop
        move.w  2(a1), d4               ; 00574C column step
        add.w   d4, $6030(a5)           ; 005750
        move.b  (a6)+, d4               ; 005754 presence mask
        move.w  $602E(a5), d1           ; 005756 slots per column
        add.b   d4, d4                  ; 00575A slot loop
        bcc.s   $005792                 ; 00575C
        move.w  d2, -2(a3)              ; 00575E VRAM address
        add.w   (a1), d2                ; 005762
        bchg    #0, $604F(a5)           ; 005764
        beq.s   $005780                 ; 00576A
        andi.w  #$FF0F, d5              ; 00576C attribute byte first
        or.b    (a2)+, d5               ; 005770
        move.w  (a2)+, (a3)             ; 005772 tile word
        nop                             ; 005774
        move.w  d5, (a3)                ; 005776 attribute word
        dbra    d1, $00575A             ; 005778
        bra.w   $0057A0                 ; 00577C
        move.w  (a2)+, (a3)             ; 005780 tile word first
        andi.w  #$FF0F, d5              ; 005782
        or.b    (a2)+, d5               ; 005786
        move.w  d5, (a3)                ; 005788 attribute word
        dbra    d1, $00575A             ; 00578A
        bra.w   $0057A0                 ; 00578E
        move.w  d2, -2(a3)              ; 005792 no tile in this slot
        add.w   (a1), d2                ; 005796
        clr.w   (a3)                    ; 005798
        clr.w   (a3)                    ; 00579A
        dbra    d1, $00575A             ; 00579C
        dbra    d0, $005748             ; 0057A0
        movea.l (a7)+, a2               ; 0057A4
        bra.w   $0059B2                 ; 0057A6 blanking
