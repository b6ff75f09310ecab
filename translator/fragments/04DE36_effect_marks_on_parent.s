; attached effect: marks on the parent and the attribute look-up every frame
; until its animation holds or the parent cancels it; then finished, and the
; closing handler $04DE68 next frame
        org     $04DE36
        movea.l 132(a4), a0             ; 04DE36
        btst    #2, 226(a0)             ; 04DE3A
        bne.w   $04DE58                 ; 04DE40
        jsr     $0001A8C2.l             ; 04DE44
        jsr     $00012D18.l             ; 04DE4A
        tst.b   124(a4)                 ; 04DE50
        bpl.w   $04CBB0                 ; 04DE54
        ori.b   #2, 226(a4)             ; 04DE58
        move.l  #$0004DE68, (a4)        ; 04DE5E
        bra.w   $04CBB0                 ; 04DE64
