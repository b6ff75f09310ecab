; End of the set-up: step byte cleared, the task continues at $021F5E.
        org     $021F52
        clr.b   209(a4)                 ; 021F52
        move.l  #$00021F5E, (a4)        ; 021F56
        rts                             ; 021F5C
