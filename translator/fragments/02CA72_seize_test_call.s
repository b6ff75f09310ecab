; the seize test
        org     $02CA72
        jsr     $0001AF72.l             ; 02CA72
