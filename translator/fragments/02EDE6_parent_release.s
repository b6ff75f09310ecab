; the parent's flags cleared once its end mark is set or the animation holds
        org     $02EDE6
        movea.l 132(a4), a0             ; 02EDE6 parent
        btst    #2, 226(a0)             ; 02EDEA end mark
        bne.w   $02EDFC                 ; 02EDF0
        tst.b   124(a4)                 ; 02EDF4 hold bit
        bpl.w   $02E9F0                 ; 02EDF8 frame tail
        jsr     $1A8E0.l                ; 02EDFC parent flags
