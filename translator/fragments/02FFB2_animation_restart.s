; animation restarted: the current parameter forced to $FFFF, then the step
        org     $02FFB2
        move.w  #$FFFF, 120(a4)         ; 02FFB2
        jsr     $00004D50.l             ; 02FFB8
