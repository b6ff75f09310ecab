; Installs the scale-and-edge step as handler and runs it; $051482 queues
; request $27 first.
        org     $051428
        filler  2                       ; 051428 the fragment starts at 05142A
        move.l  #$0004FAFA, (a4)        ; 05142A
        bra.w   $04FAFA                 ; 051430
