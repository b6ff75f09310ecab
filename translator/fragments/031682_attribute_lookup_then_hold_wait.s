; attribute look-up, then the frame tail until the animation holds, then idle
        org     $031682
        jsr     $12CB0.l                ; 031682 attribute look-up
        tst.b   124(a4)                 ; 031688 hold bit
        bpl.w   $0310D6                 ; 03168C frame tail
        jmp     $1ADE2.l                ; 031690 return to idle
