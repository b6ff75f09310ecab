; pairs of fix-layer cells through the video chip's ports, one pair per position
        org     $023F64
        ori.b   #$40, d0               ; 023F64
        ori.b   #$C0, (a0)             ; 023F68
        addi.l  #$001F0000, d0         ; 023F6C
        move.b  (a3), d0               ; 023F72
        move.l  d0, $3C0000.l          ; 023F74
        addi.w  #$0010, d0             ; 023F7A
        addi.l  #$00010000, d0         ; 023F7E
        move.l  d0, $3C0000.l          ; 023F84
        addq.w  #1, d2                 ; 023F8A
        dbra    d7, $023EB2            ; 023F8C
        rts                            ; 023F90
