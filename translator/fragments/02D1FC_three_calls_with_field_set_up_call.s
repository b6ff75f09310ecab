; handler at $02D1FC: call of $01AF72
        org     $02D1FC
        jsr     $01AF72.l               ; 02D1FC
