; jump attack: hit class 6, attribute index $20 and the light variants and
; speeds, the strong ones when bit 5 of the button pick is clear, then the
; attribute look-up
        org     $040164
        move.b  #6, 264(a4)             ; 040164 its words read from $040166 as ORI.B #8,D6
        move.b  #$20, 239(a4)           ; 04016A
        move.w  #$0088, 246(a4)         ; 040170
        move.w  #$008D, 210(a4)         ; 040176
        move.w  #$0090, $D6(a4)         ; 04017C
        move.l  #$00040000, 80(a4)      ; 040182
        move.l  #$00040000, 88(a4)      ; 04018A
        move.l  #$00004B00, 92(a4)      ; 040192
        btst    #5, 420(a4)             ; 04019A
        bne.w   $0401C4                 ; 0401A0
        move.b  #8, 264(a4)             ; 0401A4
        move.b  #$21, 239(a4)           ; 0401AA
        move.w  #$008E, 210(a4)         ; 0401B0
        move.w  #$0091, $D6(a4)         ; 0401B6
        move.l  #$00060000, 80(a4)      ; 0401BC
        move.w  #$008F, 212(a4)         ; 0401C4
        jsr     $00012CB0.l             ; 0401CA attribute look-up
