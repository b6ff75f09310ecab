; palette colour words read as code: the byte at $610000 lowered by 2, then on into the
; OR into D0.b whose immediate word is the loop head at $20159E
        org     $201596
        subq.b  #2, $610000.l          ; 201596
