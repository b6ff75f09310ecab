; sets bits of D2.b and returns
        org     $0281B8
        ori.b   #$73, d2               ; 0281B8
        rts                            ; 0281BC
