; presentation object: from now on animate until the animation holds, then free
; the task
        org     $01DEAE
        move.l  #$0001DEB4, (a4)        ; 01DEAE
        tst.b   124(a4)                 ; 01DEB4
        bpl.w   $01DEC0                 ; 01DEB8
        jmp     $2C2C.w                 ; 01DEBC task free
        jsr     $4D50.w                 ; 01DEC0 animation step
