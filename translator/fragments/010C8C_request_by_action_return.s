; end of the request by action
        org     $010C8C
        rts                             ; 010C8C
