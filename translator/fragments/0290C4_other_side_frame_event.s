; on Z clear: 1 when the other side's frame flags hold bit 6 or 4, else 0
        org     $0290C4
        beq.w   $0290D4                 ; 0290C4
        move.b  125(a3), d0             ; 0290C8
        andi.b  #$50, d0                ; 0290CC
        bne.w   $0290D8                 ; 0290D0
        moveq   #0, d0                  ; 0290D4
        rts                             ; 0290D6
        moveq   #1, d0                  ; 0290D8
