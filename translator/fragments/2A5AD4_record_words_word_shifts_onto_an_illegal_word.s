; record words read as code: D0.b := D1.b, a bit test, D1.b |= $36, two arithmetic shifts of
; the word below A0, a test of D0.b, then a branch onto an illegal word
        org     $2A5AD4
        move.b  d1, d0                 ; 2A5AD4
        btst    d2, d0                 ; 2A5AD6
        ori.b   #$36, d1               ; 2A5AD8
        asr.w   -(a0)                  ; 2A5ADC
        asr.w   -(a0)                  ; 2A5ADE
        tst.b   d0                     ; 2A5AE0
        bra.w   $2A6AEE                ; 2A5AE2
