; play mode byte to the system ROM, the record at $10DAB2 handed over and
; its header bytes copied
        org     $001BA0
        move.b  $2842(a5), $0010FDD0.l  ; 001BA0
        lea     $0010DAB2.l, a0         ; 001BA8
        move.l  a0, $0010FDC8.l         ; 001BAE
        bsr.w   $001C1E                 ; 001BB4
