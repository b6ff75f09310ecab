; launch speed $00028000, then the launch at $02593A
        org     $025916
        move.l  #$00028000, d0          ; 025916
        bra.s   $02593A                 ; 02591C
