; the immediate at $027E02 is also a bit change of the byte at A4+D6.w; D0 shifted up by four:
; bit 27 set returns, else the direction away from the opponent
        org     $027E00
        ori.l   #$01746100, d2          ; 027E00
        lsl.l   #4, d0                  ; 027E06
        bpl.s   $027E0C                 ; 027E08
        rts                             ; 027E0A
        bsr.w   $02677C                 ; 027E0C
