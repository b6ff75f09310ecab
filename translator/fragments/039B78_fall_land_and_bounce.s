; fall until landed, then at the hold frame the other fighter's knock-back
; bit and a bounce with the next variant of the script list
        org     $039B78
        move.l  #$00039B7E, (a4)        ; 039B78
        jsr     $2F34.l                 ; 039B7E vertical motion step
        bne.w   $0389AE                 ; 039B84 in the air: frame tail
        move.l  #$00039B8E, (a4)        ; 039B88
        tst.b   124(a4)                 ; 039B8E hold bit
        bpl.w   $0389AE                 ; 039B92 frame tail
        movea.l 182(a4), a0             ; 039B96 other fighter
        ori.b   #$80, 209(a0)           ; 039B9A knock-back request
        move.l  #$00080000, 88(a4)      ; 039BA0 height speed
        movea.l 194(a4), a0             ; 039BA8
        addq.l  #2, 194(a4)             ; 039BAC next variant
        move.w  (a0), 114(a4)           ; 039BB0
        jsr     $4D50.l                 ; 039BB4 animation step
