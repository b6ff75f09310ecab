; Screen object C: set-up call from the block $22024A; after its palette
; request (return $00D72A) the last wait of 8 frames (6 with the quick
; flag), then the scene signal A5+$5D2 and the record stopped.
        org     $00D6FC
        lea     $22024A.l, a0           ; 00D6FC
        move.w  #$0040, d0              ; 00D702
        moveq   #6, d1                  ; 00D706
        bra.s   $00D718                 ; 00D708
