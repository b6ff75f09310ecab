; return of the countdown handler at $00E0BA while the count is not negative
        org     $00E0C0
        rts                             ; 00E0C0
