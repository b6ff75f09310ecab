; input-byte edits, direction call, countdown of the chosen action
        org     $027740
        bclr    d0, -(a6)              ; 027740
        move.b  d1, 115(a0)            ; 027742
        ori.b   #$10, 4(a6)            ; 027746
        ori.b   #1, (a6)               ; 02774C
        bsr.w   $02677C                ; 027750
        ori.b   #1, (a6)               ; 027754
        subq.w  #1, $162(a4)           ; 027758
        bpl.s   $027766                ; 02775C
        subq.b  #1, $16E(a4)           ; 02775E
        clr.b   $173(a4)               ; 027762
        rts                            ; 027766
