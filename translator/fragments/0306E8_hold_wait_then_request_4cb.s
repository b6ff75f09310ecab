; the frame tail until the animation holds, then request $04CB
        org     $0306E8
        move.l  #$000306EE, (a4)        ; 0306E8
        tst.b   124(a4)                 ; 0306EE hold bit
        bpl.w   $02FCB6                 ; 0306F2 frame tail
        move.w  #$04CB, d0              ; 0306F6
        jsr     $6AA8.w                 ; 0306FA request
