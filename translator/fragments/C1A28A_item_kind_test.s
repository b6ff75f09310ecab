; List line builder: items 0 and 1 are words, the others bytes.
        org     $C1A28A
        cmpi.b  #2, d4                  ; C1A28A
        bcc.s   $C1A29C                 ; C1A28E
