; the frame attribute of the other fighter
        org     $02D690
        jsr     $0001A99C.l             ; 02D690
