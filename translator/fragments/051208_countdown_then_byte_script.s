; countdown; when it goes negative the byte script $24FDDC starts
        org     $051208
        subq.w  #1, 210(a4)             ; 051208
        bmi.s   $051210                 ; 05120C
        rts                             ; 05120E
        move.l  #$0024FDDC, 194(a4)     ; 051210 script
        clr.w   210(a4)                 ; 051218
        clr.w   212(a4)                 ; 05121C
        move.w  #5, 214(a4)             ; 051220
        bsr.w   $050DBC                 ; 051226 byte script step
