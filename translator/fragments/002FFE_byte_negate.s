; D0.b negated
        org     $002FFE
        neg.b   d0                      ; 002FFE
        rts                             ; 003000
