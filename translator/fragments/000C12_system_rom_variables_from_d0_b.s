; system ROM variables from D0.b
        org     $000C10
        filler  2                       ; 000C10
        move.b  d0, $0010FCB5.l         ; 000C12
        cmpi.b  #$FF, d0                ; 000C18
        bne.s   $000C2C                 ; 000C1C
        clr.w   $0010FCDC.l             ; 000C1E
        move.w  #5, $0010FCD8.l         ; 000C24
        rts                             ; 000C2C
