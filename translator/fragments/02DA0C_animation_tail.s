        org     $02DA0C
        jsr     $004D50.l               ; 02DA0C animation step
