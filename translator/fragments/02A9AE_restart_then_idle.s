; the action restarted; at its hold frame back to idle
        org     $02A9AE
        move.w  #$FFFF, 120(a4)         ; 02A9AE
        jsr     $004D50.l               ; 02A9B4
        move.l  #$0002A9C0, (a4)        ; 02A9BA
