; reach test result: D0 = -1 beyond 223 pixels, else 0
        org     $00F9B2
        cmpi.w  #223, 188(a4)           ; 00F9B2 distance
        bhi.w   $00F9C0                 ; 00F9B8
        moveq   #0, d0                  ; 00F9BC
        rts                             ; 00F9BE
