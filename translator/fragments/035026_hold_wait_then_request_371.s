; the frame tail until the animation holds, then request $0371
        org     $035026
        move.l  #$0003502C, (a4)        ; 035026
        tst.b   124(a4)                 ; 03502C hold bit
        bpl.w   $033892                 ; 035030 frame tail
        move.w  #$0371, d0              ; 035034
        jsr     $6AA8.w                 ; 035038 request
