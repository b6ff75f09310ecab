; the side's two bits cleared (its displacement word $670F at $022A30 reads as a
; branch to an odd address), then the task-system set-up
        org     $022A2E
        bclr    d0, $670F(a5)          ; 022A2E
        addq.b  #2, d0                 ; 022A32
        bclr    d0, $670F(a5)          ; 022A34
        jsr     $2B54.w                ; 022A38
