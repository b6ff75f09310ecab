; leap: small speeds, or without button bit 4 the strong ones with the
; variants $99/$9B/$9C/$9D; request $04D0 at the hold, then the second variant
        org     $0428BC
        move.l  #$0001C000, 80(a4)      ; 0428BC
        move.l  #$00060000, 88(a4)      ; 0428C4
        move.l  #$00005000, 92(a4)      ; 0428CC
        move.w  #$E666, 84(a4)          ; 0428D4
        btst    #4, 420(a4)             ; 0428DA
        bne.w   $042914                 ; 0428E0
        move.w  #$0099, 210(a4)         ; 0428E4
        move.w  #$009B, 212(a4)         ; 0428EA
        move.w  #$009C, $D6(a4)         ; 0428F0
        move.w  #$009D, 216(a4)         ; 0428F6
        move.l  #$0008C000, 80(a4)      ; 0428FC
        move.l  #$00088000, 88(a4)      ; 042904
        move.l  #$00006000, 92(a4)      ; 04290C
        btst    #0, 49(a4)              ; 042914
        bne.w   $042922                 ; 04291A
        neg.l   80(a4)                  ; 04291E
        move.w  210(a4), 114(a4)        ; 042922
        move.w  #$FFFF, 120(a4)         ; 042928
        jsr     $4D50.l                 ; 04292E
        move.l  #$0004293A, (a4)        ; 042934
        tst.b   124(a4)                 ; 04293A
        bpl.w   $042204                 ; 04293E
        move.w  #$04D0, d0              ; 042942
        jsr     $6AA8.w                 ; 042946
        move.w  212(a4), 114(a4)        ; 04294A
        move.w  #$FFFF, 120(a4)         ; 042950
        jsr     $4D50.l                 ; 042956
