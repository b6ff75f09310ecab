; landing: a follow-up move when bit 4 of side input +5 and the buttons $50
; at A3+123; else the hold wait, then idle or a random pick
        org     $033CAC
        btst    #4, 5(a6)               ; 033CAC
        beq.w   $033CC2                 ; 033CB2
        move.b  123(a3), d0             ; 033CB6
        andi.b  #$50, d0                ; 033CBA
        bne.w   $033CF0                 ; 033CBE follow-up
        tst.b   124(a4)                 ; 033CC2 hold bit
        bpl.w   $033892                 ; 033CC6 frame tail
        tst.b   368(a4)                 ; 033CCA side flag
        bpl.s   $033CD8                 ; 033CCE
        btst    #4, 420(a4)             ; 033CD0
        beq.s   $033CDE                 ; 033CD6
        jmp     $1ADE2.l                ; 033CD8 return to idle
        jsr     $2B2C.w                 ; 033CDE random byte
